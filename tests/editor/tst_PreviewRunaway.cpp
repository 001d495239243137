#include "document/EditBuffer.h"
#include "editor/PreviewPane.h"
#include "preview/PreviewBrowser.h"
#include "settings/SettingsStore.h"
#include "support/DocumentWindows.h"
#include "support/LoopbackHttpServer.h"

#include <QFileInfo>
#include <QtTest>

// A page that never lets its load end, or whose script never ends, as a half-typed loop
// does while the user types: the next text still shows in the real preview within seconds,
// and the busy pointer comes back.
class tst_PreviewRunaway : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void next_text_shows_after_a_runaway_page_data();
    void next_text_shows_after_a_runaway_page();

private:
    static QWidget *View(frmPad *document) { return document->picPreview()->Browser()->Widget(); }
    static QString Title(frmPad *document) { return View(document)->property("title").toString(); }
    static qint64 RendererOf(frmPad *document);
    static bool Running(qint64 process);
    static void SetText(frmPad *document, const QString &text);

    std::unique_ptr<MainWindowFixture> fixture;
    std::unique_ptr<LoopbackHttpServer> server;
};

void tst_PreviewRunaway::initTestCase()
{
    QCoreApplication::addLibraryPath(QStringLiteral(KORVEL_PREVIEW_DIR));
}

void tst_PreviewRunaway::init()
{
    fixture = std::make_unique<MainWindowFixture>();
    server = std::make_unique<LoopbackHttpServer>();
    server->Hold(QStringLiteral("/held/"));
    SettingsStore::Program().SaveSetting(QStringLiteral("Web"), QStringLiteral("RefreshDelay"), QStringLiteral("100"));
}

void tst_PreviewRunaway::cleanup()
{
    fixture.reset();
    server.reset();
}

// The process of the renderer that shows the document's page.
qint64 tst_PreviewRunaway::RendererOf(frmPad *document)
{
    const QList<QObject *> children = View(document)->findChildren<QObject *>();
    for (const QObject *child : children) {
        if (child->inherits("QWebEnginePage"))
            return child->property("renderProcessPid").toLongLong();
    }
    return 0;
}

bool tst_PreviewRunaway::Running(qint64 process)
{
    QFile status(QStringLiteral("/proc/%1/stat").arg(process));
    // A process that has ended and waits to be reaped is a zombie: state Z.
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fields = status.readAll();
    return !fields.mid(fields.lastIndexOf(')') + 1).trimmed().startsWith('Z');
}

void tst_PreviewRunaway::SetText(frmPad *document, const QString &text)
{
    document->Buffer().SetSelection(0, document->Buffer().Length());
    document->Buffer().ReplaceSelection(text);
}

void tst_PreviewRunaway::next_text_shows_after_a_runaway_page_data()
{
    QTest::addColumn<QString>("runaway"); // HELD stands for a resource the server never sends
    QTest::addColumn<bool>("stuck"); // the renderer stops answering
    QTest::addColumn<bool>("pause"); // the next text comes only after the preview gave up
    QTest::newRow("loop_while_loading") << "<title>loop</title><script>for (;;) {}</script>" << true << false;
    QTest::newRow("loop_while_loading_then_a_pause")
        << "<title>loop</title><script>for (;;) {}</script>" << true << true;
    QTest::newRow("loop_after_loading")
        << "<title>loop</title><script>onload = function () { setTimeout(function () { for (;;) {} }, 100); };</script>"
        << true << false;
    // The page's handlers of leaving never run, so the next text does not wait for them.
    QTest::newRow("loop_when_leaving")
        << "<title>loop</title><script>onbeforeunload = function () { for (;;) {} };</script>" << false << false;
    QTest::newRow("loop_when_leaving_with_events_changed")
        << "<title>loop</title><script>Event.prototype.stopImmediatePropagation = function () {};"
           " Reflect.apply = function () {}; onbeforeunload = function () { for (;;) {} };</script>"
        << false << false;
    // Asked whether to leave, the preview would answer no, silently, and keep the old page.
    QTest::newRow("asks_to_stay") << "<title>loop</title><script>onbeforeunload = function (event) {"
                                     " event.preventDefault(); return event.returnValue = 'stay'; };</script>"
                                  << false << false;
    // A server that never answers keeps the page loading, not the pointer busy.
    QTest::newRow("resource_never_sent") << "<title>loop</title><img src=\"HELD/picture.png\">" << false << false;
    QTest::newRow("resource_never_sent_then_a_pause") << "<title>loop</title><img src=\"HELD/picture.png\">" << false << true;
}

void tst_PreviewRunaway::next_text_shows_after_a_runaway_page()
{
    QFETCH(QString, runaway);
    QFETCH(bool, stuck);
    QFETCH(bool, pause);
    frmPad *document = OpenFile(fixture->environment.WriteFile(QStringLiteral("typed.html"), "<title>start</title>"));
    QVERIFY(document != nullptr);
    document->SetPreviewState(PreviewLayout::Horizontal);
    QTRY_COMPARE(Title(document), QStringLiteral("start"));
    QTRY_VERIFY(QApplication::overrideCursor() == nullptr);

    const bool held = runaway.contains(QLatin1String("HELD"));
    SetText(document, runaway.replace(QStringLiteral("HELD"), server->Address() + QStringLiteral("/held")));
    QTRY_COMPARE(Title(document), QStringLiteral("loop"));
    // A page may ask to stay only after the user has used it.
    QWidget *surface = View(document)->focusProxy();
    QTest::mouseClick(surface != nullptr ? surface : View(document), Qt::LeftButton, {}, QPoint(5, 5));
    const qint64 renderer = RendererOf(document);
    QVERIFY(renderer > 0);
    // The page's load or script has taken hold before the user types on.
    QTRY_VERIFY(!held || !server->RequestsFor(QStringLiteral("/held/")).isEmpty());
    if (pause)
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::overrideCursor() == nullptr, 6000);

    SetText(document, QStringLiteral("<title>back</title>"));
    QTRY_COMPARE_WITH_TIMEOUT(Title(document), QStringLiteral("back"), 5000);
    QTRY_VERIFY(QApplication::overrideCursor() == nullptr);
    // A stuck renderer does not go on burning the processor.
    if (stuck)
        QTRY_VERIFY(!Running(renderer));

    // And the preview follows the text as before.
    SetText(document, QStringLiteral("<title>again</title>"));
    QTRY_COMPARE(Title(document), QStringLiteral("again"));
    QTRY_VERIFY(QApplication::overrideCursor() == nullptr);
}

QTEST_MAIN(tst_PreviewRunaway)
#include "tst_PreviewRunaway.moc"
