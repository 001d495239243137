#include "container/ServletContainer.h"
#include "editor/PreviewPane.h"
#include "preview/PreviewBrowser.h"
#include "support/DocumentWindows.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// A JSP page's preview when the servlet container cannot run (here: no java on PATH): the
// page shows as any other, and the pane says why.
class tst_PreviewWithoutContainer : public QObject {
    Q_OBJECT

private slots:
    void jsp_page_shows_as_text_and_says_why()
    {
        QCoreApplication::addLibraryPath(QStringLiteral(KORVEL_PREVIEW_DIR));
        QTemporaryDir emptyPath;
        qputenv("PATH", QFile::encodeName(emptyPath.path()));
        MainWindowFixture fixture;
        frmPad *document = OpenFile(fixture.environment.WriteFile(
            QStringLiteral("site/index.jsp"), "<html><head><title>A <%= 6*7 %></title></head></html>"));
        QVERIFY(document != nullptr);
        document->SetPreviewState(PreviewLayout::Horizontal);
        PreviewBrowser *browser = document->picPreview()->Browser();
        QVERIFY(browser != nullptr);
        QTRY_COMPARE(browser->Widget()->property("title").toString(), QStringLiteral("A <%= 6*7 %>"));
        QVERIFY(browser->Widget()->property("url").toUrl().scheme() != QLatin1String("http"));

        const QString reason = QStringLiteral("JSP is shown as text: the JDK's java program is not on the PATH");
        QVERIFY2(document->picPreview()->txtPreview()->placeholderText().startsWith(reason),
                 qPrintable(document->picPreview()->txtPreview()->placeholderText()));
        QCOMPARE(browser->Widget()->toolTip(), document->picPreview()->txtPreview()->placeholderText());
        QCOMPARE(ServletContainer::Instance().CurrentState(), ServletContainer::State::Failed);
        QCOMPARE(ServletContainer::Instance().ProcessId(), 0);

        // A base URL of the user's own server takes over, and the pane no longer speaks of
        // the container.
        document->picPreview()->txtPreview()->setText(QStringLiteral("http://127.0.0.1:9/"));
        document->picPreview()->cmdPreview()->click();
        QVERIFY(browser->Widget()->toolTip().isEmpty());
    }
};

QTEST_MAIN(tst_PreviewWithoutContainer)
#include "tst_PreviewWithoutContainer.moc"
