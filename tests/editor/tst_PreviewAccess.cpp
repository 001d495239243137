#include "settings/SettingsStore.h"
#include "preview/PreviewBrowser.h"
#include "editor/PreviewPane.h"
#include "support/DocumentWindows.h"
#include "support/LoopbackHttpServer.h"

#include <QImage>
#include <QtTest>

// A previewed page opened from a file is treated as a desktop browser treats it: what it
// references from the web loads, files beside it show, and its scripts cannot read local files.
class tst_PreviewAccess : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void local_page_reaches_the_web_but_not_local_files();
};

void tst_PreviewAccess::initTestCase()
{
    QCoreApplication::addLibraryPath(QStringLiteral(KORVEL_PREVIEW_DIR));
}

void tst_PreviewAccess::local_page_reaches_the_web_but_not_local_files()
{
    MainWindowFixture fixture;
    LoopbackHttpServer server;
    fixture.environment.WriteFile(QStringLiteral("private.txt"), "private words");
    fixture.environment.WriteFile(QStringLiteral("site/beside.txt"), "beside words");
    fixture.environment.WriteFile(QStringLiteral("site/part.html"), "<title>part</title>");
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(fixture.environment.Folder() + QStringLiteral("site/beside.png")));
    const QByteArray web = server.Address().toUtf8();
    const QByteArray page =
        "<title>access</title>\n"
        "<img src=\"" + web + "/remote.png\">\n"
        "<img src=\"beside.png\" onload=\"report('beside=loaded')\" onerror=\"report('beside=failed')\">\n"
        "<script>\n"
        "function report(what) { new Image().src = '" + web + "/report?' + what; }\n"
        "var request = new XMLHttpRequest();\n"
        "request.onload = function () { report('xhr=read:' + request.responseText.length); };\n"
        "request.onerror = function () { report('xhr=refused'); };\n"
        "try { request.open('GET', 'beside.txt'); request.send(); } catch (error) { report('xhr=refused'); }\n"
        "fetch('beside.txt').then(function (answer) { return answer.text(); })\n"
        "  .then(function (text) { report('fetch=read:' + text.length); }, function () { report('fetch=refused'); });\n"
        "</script>\n"
        // A frame could hand its text to the script: only files of the page's folder show there.
        "<iframe id=\"away\" src=\"../private.txt\" onload=\"try { report('frame=read:' + "
        "document.getElementById('away').contentDocument.body.textContent.length); } catch (error) { "
        "report('frame=refused'); }\"></iframe>\n"
        "<iframe id=\"part\" src=\"part.html\" onload=\"report('part=' + "
        "document.getElementById('part').contentDocument.title)\"></iframe>\n";
    frmPad *document = OpenFile(fixture.environment.WriteFile(QStringLiteral("site/access.html"), page));
    QVERIFY(document != nullptr);
    document->SetPreviewState(PreviewLayout::Horizontal);

    QTRY_COMPARE(server.RequestsFor(QStringLiteral("/remote.png")).size(), 1);
    QTRY_COMPARE(server.RequestsFor(QStringLiteral("/report?beside=")).size(), 1);
    QTRY_COMPARE(server.RequestsFor(QStringLiteral("/report?xhr=")).size(), 1);
    QTRY_COMPARE(server.RequestsFor(QStringLiteral("/report?fetch=")).size(), 1);
    QTRY_COMPARE(server.RequestsFor(QStringLiteral("/report?frame=")).size(), 1);
    QTRY_COMPARE(server.RequestsFor(QStringLiteral("/report?part=")).size(), 1);
    QCOMPARE(server.RequestsFor(QStringLiteral("/report?beside=")).constFirst().path, QStringLiteral("/report?beside=loaded"));
    QCOMPARE(server.RequestsFor(QStringLiteral("/report?xhr=")).constFirst().path, QStringLiteral("/report?xhr=refused"));
    QCOMPARE(server.RequestsFor(QStringLiteral("/report?fetch=")).constFirst().path, QStringLiteral("/report?fetch=refused"));
    QCOMPARE(server.RequestsFor(QStringLiteral("/report?frame=")).constFirst().path, QStringLiteral("/report?frame=refused"));
    QCOMPARE(server.RequestsFor(QStringLiteral("/report?part=")).constFirst().path, QStringLiteral("/report?part=part"));
}

QTEST_MAIN(tst_PreviewAccess)
#include "tst_PreviewAccess.moc"
