#include "preview/PreviewBrowser.h"
#include "editor/PreviewPane.h"
#include "support/DocumentWindows.h"

#include <QFile>
#include <QImage>
#include <QtTest>

// The web engine is loaded by the first preview and by nothing before it, and a preview made
// that late still renders: offscreen, and with real GL under Xvfb (a second run of this test).
class tst_PreviewLoading : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void web_engine_waits_for_the_first_preview();

private:
    static bool WebEngineMapped();
};

bool tst_PreviewLoading::WebEngineMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

void tst_PreviewLoading::web_engine_waits_for_the_first_preview()
{
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    MainWindowFixture fixture;
    QVERIFY(OpenFile(fixture.environment.WriteFile(QStringLiteral("Clock.java"), "public class Clock {\n}\n")));
    frmPad *page = OpenFile(fixture.environment.WriteFile(
        QStringLiteral("red.html"), "<title>red</title><body style=\"background:#ff0000;margin:0\"></body>"));
    QVERIFY(page != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    QVERIFY(!WebEngineMapped());

    QCoreApplication::addLibraryPath(QStringLiteral(KORVEL_PREVIEW_DIR));
    page->SetPreviewState(PreviewLayout::Horizontal);
    QVERIFY(WebEngineMapped());
    PreviewBrowser *browser = page->picPreview()->Browser();
    QVERIFY(browser != nullptr);
    QTRY_COMPARE(browser->Widget()->property("title").toString(), QStringLiteral("red"));
    QTRY_VERIFY(!browser->Busy());
    const QPoint middle = browser->Widget()->rect().center();
    QTRY_COMPARE(browser->Widget()->grab().toImage().pixelColor(middle), QColor(Qt::red));
}

QTEST_MAIN(tst_PreviewLoading)
#include "tst_PreviewLoading.moc"
