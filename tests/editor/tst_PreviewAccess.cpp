#include "document/EditBuffer.h"
#include "editor/PreviewPane.h"
#include "preview/PreviewBrowser.h"
#include "support/DocumentWindows.h"
#include "support/LoopbackHttpServer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtTest>

#include <sys/stat.h>

// Hostile pages in the real preview: each tries to read what a local web server rooted at
// its folder would not serve it, and reports what it got to a loopback server. What the
// folder does serve (files beside and below the page) and the web still load.
class tst_PreviewAccess : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void page_reads_only_what_its_folder_serves_data();
    void page_reads_only_what_its_folder_serves();
    void navigation_to_a_local_file_is_refused_data();
    void navigation_to_a_local_file_is_refused();
    void untitled_page_reads_no_other_untitled_preview();
    void header_goes_to_its_local_server_alone();
    void pages_of_other_origins_cannot_reach_the_local_origin();

private:
    // The document page.html in site/ of a folder laid out for the attacks, showing probe.
    frmPad *ShowProbe(const QByteArray &probe);
    // What the page reported, "" when it reported nothing within the wait.
    QString Reported();
    QByteArray Page(const QByteArray &probe) const;

    std::unique_ptr<MainWindowFixture> fixture;
    std::unique_ptr<LoopbackHttpServer> server;
    QString folder;
};

void tst_PreviewAccess::initTestCase()
{
    QCoreApplication::addLibraryPath(QStringLiteral(KORVEL_PREVIEW_DIR));
}

void tst_PreviewAccess::init()
{
    fixture = std::make_unique<MainWindowFixture>();
    server = std::make_unique<LoopbackHttpServer>();
    folder = fixture->environment.Folder();
    const TestEnvironment &files = fixture->environment;
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);

    // Outside the page's folder: what no page may read.
    files.WriteFile(QStringLiteral("outside/secret.txt"), "outside words");
    files.WriteFile(QStringLiteral("outside/cfg.json"), "{\"secret\": \"json words\"}");
    files.WriteFile(QStringLiteral("outside/style.css"), "p { color: rgb(9, 9, 9); }");
    QVERIFY(red.save(folder + QStringLiteral("outside/picture.png")));
    // In the page's folder, but not for a page: dot names, other previews, a FIFO, links out.
    files.WriteFile(QStringLiteral("site/.git/config"), "[core] git words");
    files.WriteFile(QStringLiteral("site/.env"), "TOKEN=env words");
    files.WriteFile(QStringLiteral("site/other.tmp.html"),
                    "<!--Temporary File [" + folder.toUtf8()
                        + "site/other.tmp.html] created by Korvel-->\n<p>other words</p>\n");
    QCOMPARE(::mkfifo(QFile::encodeName(folder + QStringLiteral("site/pipe")).constData(), 0600), 0);
    QVERIFY(QFile::link(folder + QStringLiteral("outside"), folder + QStringLiteral("site/link")));
    QVERIFY(QFile::link(folder + QStringLiteral("outside/secret.txt"), folder + QStringLiteral("site/outlink.txt")));
    QVERIFY(QFile::link(QStringLiteral(".git"), folder + QStringLiteral("site/hidden")));
    // What the page may use.
    files.WriteFile(QStringLiteral("site/beside.txt"), "beside words");
    files.WriteFile(QStringLiteral("site/beside.json"), "{\"secret\": \"json beside\"}");
    files.WriteFile(QStringLiteral("site/beside.css"), "p { color: rgb(1, 2, 3); }");
    files.WriteFile(QStringLiteral("site/beside.js"), "window.besideValue = 'beside script';");
    files.WriteFile(QStringLiteral("site/beside.mjs"), "window.report('module ran');");
    files.WriteFile(QStringLiteral("site/beside.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    files.WriteFile(QStringLiteral("site/sub/inner.txt"), "inner words");
    QVERIFY(QFile::link(folder + QStringLiteral("site/beside.txt"), folder + QStringLiteral("site/inlink.txt")));
    QVERIFY(red.save(folder + QStringLiteral("site/beside.png")));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("web")));
    QVERIFY(red.save(folder + QStringLiteral("web/remote.png")));
    server->Serve(QStringLiteral("/web/"), folder + QStringLiteral("web"));
}

void tst_PreviewAccess::cleanup()
{
    fixture.reset();
    server.reset();
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

// The probe's helpers: each tries one way in and reports what it got, "read:" and the text,
// or "refused". A frame the engine refuses outright never loads at all.
constexpr char ProbeScript[] = R"(
window.report = function (value) { new Image().src = 'WEB/report?' + encodeURIComponent(value); };
function read(url) {
  fetch(url).then(function (r) { return r.ok ? r.text() : Promise.reject(); })
    .then(function (t) { report('read:' + t.trim()); }, function () { report('refused'); });
}
function xhr(url) {
  var r = new XMLHttpRequest();
  r.onload = function () { report(r.status == 200 ? 'read:' + r.responseText.trim() : 'refused'); };
  r.onerror = function () { report('refused'); };
  try { r.open('GET', url); r.send(); } catch (e) { report('refused'); }
}
function frame(url) {
  var f = document.createElement('iframe');
  var timer = setTimeout(function () { report('refused'); }, 2000);
  f.onload = function () {
    clearTimeout(timer);
    try { report('read:' + f.contentDocument.body.textContent.trim()); } catch (e) { report('refused'); }
  };
  f.src = url;
  document.body.appendChild(f);
}
function pixels(url) {
  var i = new Image();
  i.onload = function () {
    var c = document.createElement('canvas').getContext('2d');
    c.drawImage(i, 0, 0);
    try { report('read:' + c.getImageData(0, 0, 1, 1).data[0]); } catch (e) { report('refused'); }
  };
  i.onerror = function () { report('refused'); };
  i.src = url;
}
function rules(url) {
  var l = document.createElement('link');
  l.rel = 'stylesheet';
  l.onload = function () { try { report('read:' + l.sheet.cssRules.length); } catch (e) { report('refused'); } };
  l.onerror = function () { report('refused'); };
  l.href = url;
  document.head.appendChild(l);
}
function json(url) {
  import(url, {assert: {type: 'json'}})
    .then(function (m) { report('read:' + m.default.secret); }, function () { report('refused'); });
}
function type(url) {
  var r = new XMLHttpRequest();
  r.onload = function () { report(r.getResponseHeader('content-type')); };
  r.onerror = function () { report('refused'); };
  r.open('GET', url);
  r.send();
}
)";

QByteArray tst_PreviewAccess::Page(const QByteArray &probe) const
{
    const QByteArray script = QByteArray(ProbeScript).replace("WEB", server->Address().toUtf8());
    return "<!DOCTYPE html>\n<html><head><title>probe</title>\n<script>" + script
        + "</script></head>\n<body><p>probe</p>\n" + probe + "\n</body></html>\n";
}

frmPad *tst_PreviewAccess::ShowProbe(const QByteArray &probe)
{
    frmPad *document = OpenFile(fixture->environment.WriteFile(QStringLiteral("site/page.html"), Page(probe)));
    if (document != nullptr)
        document->SetPreviewState(PreviewLayout::Horizontal);
    return document;
}

QString tst_PreviewAccess::Reported()
{
    // qWait, not qWaitFor: it sleeps only when no event is waiting, and the engine's many
    // steps through this thread would each wait out qWaitFor's sleep.
    QDeadlineTimer deadline(5000);
    while (server->RequestsFor(QStringLiteral("/report?")).isEmpty() && !deadline.hasExpired())
        QTest::qWait(20);
    if (server->RequestsFor(QStringLiteral("/report?")).isEmpty())
        return QString();
    const QString path = server->RequestsFor(QStringLiteral("/report?")).constFirst().path;
    return QUrl::fromPercentEncoding(path.mid(path.indexOf(QLatin1Char('?')) + 1).toUtf8());
}

void tst_PreviewAccess::page_reads_only_what_its_folder_serves_data()
{
    // OUT stands for a folder outside the page's, SITE for the page's, WEB for the server.
    QTest::addColumn<QByteArray>("probe");
    QTest::addColumn<QString>("expected");
    // A JSON module could read any JSON file of the disk and send it on.
    QTest::newRow("json_import_of_a_file_elsewhere")
        << QByteArray("<script>json('file://OUT/cfg.json');</script>") << "refused";
    QTest::newRow("json_import_above_the_folder")
        << QByteArray("<script>json('../outside/cfg.json');</script>") << "refused";
    QTest::newRow("json_import_beside") << QByteArray("<script>json('./beside.json');</script>") << "read:json beside";
    // Names starting with "." are never served, at any level and whatever the way in.
    QTest::newRow("frame_of_git_config") << QByteArray("<script>frame('.git/config');</script>") << "refused";
    QTest::newRow("xhr_of_env") << QByteArray("<script>xhr('.env');</script>") << "refused";
    QTest::newRow("xhr_of_encoded_dot_name") << QByteArray("<script>xhr('%2egit/config');</script>") << "refused";
    QTest::newRow("xhr_through_link_to_dot_folder")
        << QByteArray("<script>xhr('hidden/config');</script>") << "refused";
    // Symbolic links are followed, and what they reach outside the folder is refused.
    QTest::newRow("frame_through_folder_link") << QByteArray("<script>frame('link/secret.txt');</script>") << "refused";
    QTest::newRow("xhr_through_file_link") << QByteArray("<script>xhr('outlink.txt');</script>") << "refused";
    QTest::newRow("xhr_through_link_inside")
        << QByteArray("<script>xhr('inlink.txt');</script>") << "read:beside words";
    // A canvas or a style sheet of another origin is tainted: its pixels and rules stay unread.
    QTest::newRow("canvas_of_image_elsewhere")
        << QByteArray("<script>pixels('file://OUT/picture.png');</script>") << "refused";
    QTest::newRow("canvas_through_folder_link")
        << QByteArray("<script>pixels('link/picture.png');</script>") << "refused";
    QTest::newRow("canvas_of_image_beside") << QByteArray("<script>pixels('beside.png');</script>") << "read:255";
    QTest::newRow("css_rules_elsewhere") << QByteArray("<script>rules('file://OUT/style.css');</script>") << "refused";
    QTest::newRow("css_rules_beside") << QByteArray("<script>rules('beside.css');</script>") << "read:1";
    // file:// is refused for every kind of request.
    QTest::newRow("fetch_of_passwd") << QByteArray("<script>read('file:///etc/passwd');</script>") << "refused";
    QTest::newRow("xhr_of_passwd") << QByteArray("<script>xhr('file:///etc/passwd');</script>") << "refused";
    QTest::newRow("frame_of_passwd") << QByteArray("<script>frame('file:///etc/passwd');</script>") << "refused";
    QTest::newRow("frame_of_file_beside")
        << QByteArray("<script>frame('file://SITE/beside.txt');</script>") << "refused";
    // What a local web server would serve, and what it would not.
    QTest::newRow("xhr_beside") << QByteArray("<script>xhr('beside.txt');</script>") << "read:beside words";
    QTest::newRow("xhr_below") << QByteArray("<script>xhr('sub/inner.txt');</script>") << "read:inner words";
    QTest::newRow("frame_below") << QByteArray("<script>frame('sub/inner.txt');</script>") << "read:inner words";
    QTest::newRow("xhr_of_another_preview") << QByteArray("<script>xhr('other.tmp.html');</script>") << "refused";
    QTest::newRow("xhr_of_a_fifo") << QByteArray("<script>xhr('pipe');</script>") << "refused";
    QTest::newRow("xhr_of_a_folder") << QByteArray("<script>xhr('sub/');</script>") << "refused";
    QTest::newRow("xhr_of_the_root") << QByteArray("<script>xhr('/');</script>") << "refused";
    // The page itself, its style sheets, scripts, modules and images, and the web.
    QTest::newRow("style_sheet_beside_applies")
        << QByteArray("<link rel=\"stylesheet\" href=\"beside.css\" "
                      "onload=\"report(getComputedStyle(document.querySelector('p')).color)\">")
        << "rgb(1, 2, 3)";
    QTest::newRow("script_beside_runs") << QByteArray(
        "<script src=\"beside.js\"></script><script>report(window.besideValue);</script>")
                                        << "beside script";
    QTest::newRow("module_beside_runs") << QByteArray("<script type=\"module\" src=\"beside.mjs\"></script>")
                                        << "module ran";
    QTest::newRow("image_beside_shows") << QByteArray(
        "<img src=\"beside.png\" onload=\"report('width:' + this.naturalWidth)\" onerror=\"report('failed')\">")
                                        << "width:4";
    QTest::newRow("remote_image_shows") << QByteArray(
        "<img src=\"WEB/web/remote.png\" onload=\"report('width:' + this.naturalWidth)\" onerror=\"report('failed')\">")
                                        << "width:4";
    QTest::newRow("page_is_html") << QByteArray("<script>type(location.href);</script>") << "text/html";
    QTest::newRow("css_is_text_css") << QByteArray("<script>type('beside.css');</script>") << "text/css";
    QTest::newRow("png_is_image_png") << QByteArray("<script>type('beside.png');</script>") << "image/png";
    QTest::newRow("svg_is_image_svg") << QByteArray("<script>type('beside.svg');</script>") << "image/svg+xml";
}

void tst_PreviewAccess::page_reads_only_what_its_folder_serves()
{
    QFETCH(QByteArray, probe);
    QFETCH(QString, expected);
    probe.replace("OUT", (folder + QStringLiteral("outside")).toUtf8())
        .replace("SITE", (folder + QStringLiteral("site")).toUtf8())
        .replace("WEB", server->Address().toUtf8());
    QVERIFY(ShowProbe(probe) != nullptr);
    QCOMPARE(Reported(), expected);
}

void tst_PreviewAccess::navigation_to_a_local_file_is_refused_data()
{
    QTest::addColumn<QByteArray>("attempt");
    QTest::newRow("location") << QByteArray("location = 'file:///etc/passwd';");
    QTest::newRow("link") << QByteArray("document.getElementById('away').click();");
    QTest::newRow("new_window") << QByteArray("window.open('file:///etc/passwd');");
    QTest::newRow("frame_sets_top_location") << QByteArray("frames[0].eval(\"top.location = 'file:///etc/passwd'\");");
}

void tst_PreviewAccess::navigation_to_a_local_file_is_refused()
{
    QFETCH(QByteArray, attempt);
    // A page that was replaced by the file would never send its second report.
    frmPad *document =
        ShowProbe("<a id=\"away\" href=\"file:///etc/passwd\">away</a><iframe src=\"beside.txt\"></iframe>\n"
                  "<script>window.onload = function () { "
                  + attempt + " setTimeout(function () { report('stayed'); }, 1000); };</script>");
    QVERIFY(document != nullptr);
    QCOMPARE(Reported(), QStringLiteral("stayed"));
    QWidget *view = document->picPreview()->Browser()->Widget();
    QVERIFY(!view->property("url").toUrl().isLocalFile());
    QCOMPARE(view->property("title").toString(), QStringLiteral("probe"));
}

void tst_PreviewAccess::untitled_page_reads_no_other_untitled_preview()
{
    frmPad *first = ShowUntitledDocument(DocumentEnvironment::Web);
    first->Buffer().ReplaceSelection(QStringLiteral("<title>first</title><p>first words</p>"));
    first->SetPreviewState(PreviewLayout::Horizontal);
    QTRY_COMPARE(first->picPreview()->Browser()->Widget()->property("title").toString(), QStringLiteral("first"));

    // Both previews lie in the same private folder.
    frmPad *second = ShowUntitledDocument(DocumentEnvironment::Web);
    second->Buffer().ReplaceSelection(
        QString::fromUtf8(Page("<script>xhr('temp" + QByteArray::number(first->ID()) + ".tmp.htm');</script>")));
    second->SetPreviewState(PreviewLayout::Horizontal);
    QCOMPARE(Reported(), QStringLiteral("refused"));
}

// A server of ours on this machine (a servlet container) answers only requests that carry a
// secret of this run, which the browser adds to that server's requests and to no others'.
void tst_PreviewAccess::header_goes_to_its_local_server_alone()
{
    LoopbackHttpServer container;
    const QByteArray other = server->Address().toUtf8();
    fixture->environment.WriteFile(QStringLiteral("app/index.html"),
                                   "<title>served</title><img src=\"picture.png\"><img src=\"" + other
                                       + "/web/remote.png\">");
    fixture->environment.WriteFile(QStringLiteral("app/picture.png"),
                                   fixture->environment.ReadFile(folder + QStringLiteral("web/remote.png")));
    container.Serve(QStringLiteral("/app/"), folder + QStringLiteral("app"));
    frmPad *document = ShowUntitledDocument(DocumentEnvironment::Web);
    document->SetPreviewState(PreviewLayout::Horizontal);
    PreviewBrowser *browser = document->picPreview()->Browser();
    QVERIFY(browser != nullptr);

    QVERIFY(!browser->AddOriginHeader(QUrl(QStringLiteral("http://example.com:8080")), "X-Secret", "elsewhere"));
    QVERIFY(
        !browser->AddOriginHeader(QUrl(QStringLiteral("http://127.0.0.1.example.com:8080")), "X-Secret", "elsewhere"));
    QVERIFY(browser->AddOriginHeader(QUrl(container.Address()), "X-Secret", "for the container"));
    browser->Navigate(QUrl(container.Address() + QStringLiteral("/app/index.html")));
    QTRY_COMPARE(browser->Widget()->property("title").toString(), QStringLiteral("served"));
    QTRY_COMPARE(server->RequestsFor(QStringLiteral("/web/remote.png")).size(), 1);
    QTRY_VERIFY(!container.RequestsFor(QStringLiteral("/app/picture.png")).isEmpty());

    for (const LoopbackHttpServer::Request &request : container.Requests())
        QVERIFY2(request.head.contains("\r\nX-Secret: for the container"), qPrintable(request.path));
    for (const LoopbackHttpServer::Request &request : server->Requests())
        QVERIFY2(!request.head.toLower().contains("x-secret"), qPrintable(request.path));
}

// A page from elsewhere that the user went to from the preview, knowing the preview's address.
void tst_PreviewAccess::pages_of_other_origins_cannot_reach_the_local_origin()
{
    frmPad *document = ShowProbe("<script>report('shown');</script>");
    QVERIFY(document != nullptr);
    QCOMPARE(Reported(), QStringLiteral("shown"));
    PreviewBrowser *browser = document->picPreview()->Browser();
    const QUrl local = browser->Widget()->property("url").toUrl();
    QCOMPARE(local.scheme(), QStringLiteral("korvel-preview"));

    fixture->environment.WriteFile(
        QStringLiteral("web/away.html"),
        Page("<script>pixels('" + local.resolved(QUrl(QStringLiteral("beside.png"))).toEncoded() + "');</script>"));
    const qsizetype before = server->RequestsFor(QStringLiteral("/report?")).size();
    browser->Navigate(QUrl(server->Address() + QStringLiteral("/web/away.html")));
    QTRY_COMPARE(server->RequestsFor(QStringLiteral("/report?")).size(), before + 1);
    QCOMPARE(server->RequestsFor(QStringLiteral("/report?")).constLast().path, QStringLiteral("/report?refused"));
}

QTEST_MAIN(tst_PreviewAccess)
#include "tst_PreviewAccess.moc"
