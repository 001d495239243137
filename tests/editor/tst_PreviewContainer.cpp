#include "container/ServletContainer.h"
#include "document/EditBuffer.h"
#include "editor/PreviewPane.h"
#include "preview/PreviewBrowser.h"
#include "support/DocumentWindows.h"

#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QToolButton>
#include <QtTest>

#include <csignal>

namespace {

// The container's first start, a cold JVM on a busy machine: generous, reached only when
// something is wrong.
constexpr int ContainerMilliseconds = 90000;

QString Title(frmPad *document)
{
    PreviewBrowser *browser = document->picPreview()->Browser();
    return browser ? browser->Widget()->property("title").toString() : QString();
}

QUrl Shown(frmPad *document)
{
    return document->picPreview()->Browser()->Widget()->property("url").toUrl();
}

void ReplaceText(frmPad *document, const QString &text)
{
    EditBuffer &buffer = document->Buffer();
    buffer.SetSelStart(0);
    buffer.SetSelLength(buffer.Length());
    buffer.ReplaceSelection(text);
}

// The java processes of our launcher whose parent is process id.
QList<qint64> ContainersOf(qint64 parent)
{
    QList<qint64> found;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 id = entry.toLongLong(&number);
        QFile status(QStringLiteral("/proc/%1/status").arg(entry));
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!number || !status.open(QIODevice::ReadOnly) || !command.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = status.readAll();
        const bool zombie = text.contains("State:\tZ");
        const QByteArray parentLine = "\nPPid:\t" + QByteArray::number(parent) + '\n';
        const bool child = text.contains(parentLine);
        if (child && !zombie && command.readAll().contains("org.korvel.container.ContainerLauncher"))
            found.append(id);
    }
    return found;
}

bool Running(qint64 id)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(id));
    return status.open(QIODevice::ReadOnly) && !status.readAll().contains("State:\tZ");
}

} // namespace

// A JSP page's preview through the servlet container, in a real web engine page.
class tst_PreviewContainer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::addLibraryPath(QStringLiteral(KORVEL_PREVIEW_DIR)); }

    void jsp_page_runs_and_shows_unsaved_edits()
    {
        MainWindowFixture fixture;
        const QString path = fixture.environment.WriteFile(QStringLiteral("shop/index.jsp"),
                                                           "<html><head><title><%= 6*7 %></title></head></html>");
        frmPad *document = OpenFile(path);
        QVERIFY(document != nullptr);
        document->SetPreviewState(PreviewLayout::Horizontal);
        QTRY_COMPARE_WITH_TIMEOUT(Title(document), QStringLiteral("42"), ContainerMilliseconds);
        QCOMPARE(Shown(document).host(), QStringLiteral("127.0.0.1"));
        QCOMPARE(Shown(document).path(), QStringLiteral("/index.tmp.jsp"));
        const QString status = document->picPreview()->txtPreview()->placeholderText();
        QVERIFY2(status.contains(QLatin1String("Tomcat 9")) && status.contains(ServletContainer::Instance().LogPath()),
                 qPrintable(status));

        // Typed, not saved: the next refresh shows it.
        ReplaceText(document, QStringLiteral("<html><head><title><%= 6*8 %></title></head></html>"));
        document->picPreview()->cmdPreview()->click();
        QTRY_COMPARE_WITH_TIMEOUT(Title(document), QStringLiteral("48"), ContainerMilliseconds);
        QVERIFY(document->Modified());
        QCOMPARE(fixture.environment.ReadFile(path), QByteArray("<html><head><title><%= 6*7 %></title></head></html>"));

        // A page that does not compile shows the container's error page.
        ReplaceText(document, QStringLiteral("<html><head><title><% int x = ; %></title></head></html>"));
        document->picPreview()->cmdPreview()->click();
        QTRY_VERIFY_WITH_TIMEOUT(Title(document).startsWith(QLatin1String("HTTP Status 500")), ContainerMilliseconds);
    }

    void requests_without_the_secret_get_403()
    {
        MainWindowFixture fixture;
        frmPad *page = OpenFile(fixture.environment.WriteFile(QStringLiteral("site/index.jsp"),
                                                              "<html><head><title><%= 6*7 %></title></head></html>"));
        QVERIFY(page != nullptr);
        page->SetPreviewState(PreviewLayout::Horizontal);
        QTRY_COMPARE_WITH_TIMEOUT(Title(page), QStringLiteral("42"), ContainerMilliseconds);
        const QUrl address = Shown(page);

        // Another document's browser has never been given the secret.
        frmPad *other =
            OpenFile(fixture.environment.WriteFile(QStringLiteral("other/plain.html"), "<title>plain</title>"));
        QVERIFY(other != nullptr);
        other->SetPreviewState(PreviewLayout::Horizontal);
        QTRY_COMPARE(Title(other), QStringLiteral("plain"));
        other->picPreview()->Browser()->Navigate(address);
        QTRY_COMPARE_WITH_TIMEOUT(Title(other), QStringLiteral("403 Forbidden"), ContainerMilliseconds);

        QNetworkAccessManager network;
        network.setProxy(QNetworkProxy::NoProxy);
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(address)));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), ContainerMilliseconds);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 403);
    }

    void killed_editor_leaves_no_container()
    {
        TestEnvironment environment;
        const QString page = environment.WriteFile(QStringLiteral("web/index.jsp"), "<title><%= 6*7 %></title>");
        // The editor started below reads its settings from there: every web document shows
        // its preview.
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(QStringLiteral("XDG_CONFIG_HOME"), environment.Folder() + QStringLiteral("config"));
        environment.WriteFile(QStringLiteral("config/Korvel/Korvel.ini"), "[Web]\nPreviewPane=1\n");
        QProcess editor;
        editor.setProcessEnvironment(variables);
        editor.start(qEnvironmentVariable("KORVEL_BINARY"), {page});
        QVERIFY(editor.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!ContainersOf(editor.processId()).isEmpty(), ContainerMilliseconds);
        const qint64 container = ContainersOf(editor.processId()).constFirst();
        ::kill(static_cast<pid_t>(editor.processId()), SIGKILL);
        QVERIFY(editor.waitForFinished());
        QTRY_VERIFY_WITH_TIMEOUT(!Running(container), 5000);
    }
};

QTEST_MAIN(tst_PreviewContainer)
#include "tst_PreviewContainer.moc"
