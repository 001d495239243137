#include "document/PreviewRoot.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>

// What the preview's local origin serves from the page's folder, request by request.
class tst_PreviewRoot : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void serves_what_a_local_server_would_data();
    void serves_what_a_local_server_would();
    void folder_gone_serves_nothing();

private:
    TestEnvironment environment;
    QString site;
};

void tst_PreviewRoot::initTestCase()
{
    const QString folder = environment.Folder();
    site = folder + QStringLiteral("site/");
    environment.WriteFile(QStringLiteral("outside/secret.txt"), "outside");
    environment.WriteFile(QStringLiteral("site/page.tmp.html"),
                          "<!--Temporary File [page] created by Korvel-->\n<p>page</p>\n");
    environment.WriteFile(QStringLiteral("site/other.tmp.html"),
                          "<html>\n<!--Temporary File [other] created by Korvel-->\n");
    environment.WriteFile(QStringLiteral("site/notes.xml"), "<?xml version=\"1.0\"?><notes/>");
    environment.WriteFile(QStringLiteral("site/style.css"), "p {}");
    environment.WriteFile(QStringLiteral("site/code.js"), "var a;");
    environment.WriteFile(QStringLiteral("site/sub/deeper/inner.html"), "<p>inner</p>");
    environment.WriteFile(QStringLiteral("site/README"), "words");
    environment.WriteFile(QStringLiteral("site/.env"), "TOKEN=1");
    environment.WriteFile(QStringLiteral("site/sub/.git/config"), "[core]");
    QVERIFY(QFile::link(folder + QStringLiteral("outside"), site + QStringLiteral("out")));
    QVERIFY(QFile::link(site + QStringLiteral("style.css"), site + QStringLiteral("same.css")));
    QVERIFY(QFile::link(QStringLiteral("sub/.git"), site + QStringLiteral("git")));
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), site + QStringLiteral("null")));
    QCOMPARE(::mkfifo(QFile::encodeName(site + QStringLiteral("pipe")).constData(), 0600), 0);
}

void tst_PreviewRoot::serves_what_a_local_server_would_data()
{
    QTest::addColumn<QString>("page"); // the preview file, in site/
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("type"); // "" for a refusal
    QTest::newRow("the_page_as_html") << "page.tmp.html"
                                      << "/page.tmp.html" << QByteArray("text/html");
    QTest::newRow("an_xml_page_as_xml") << "notes.xml"
                                        << "/notes.xml" << QByteArray("application/xml");
    QTest::newRow("a_page_without_extension_as_html") << "README"
                                                      << "/README" << QByteArray("text/html");
    QTest::newRow("style_sheet") << "page.tmp.html"
                                 << "/style.css" << QByteArray("text/css");
    QTest::newRow("script") << "page.tmp.html"
                            << "/code.js" << QByteArray("application/javascript");
    QTest::newRow("file_below") << "page.tmp.html"
                                << "/sub/deeper/inner.html" << QByteArray("text/html");
    QTest::newRow("doubled_slashes") << "page.tmp.html"
                                     << "//sub//deeper/inner.html" << QByteArray("text/html");
    QTest::newRow("link_inside") << "page.tmp.html"
                                 << "/same.css" << QByteArray("text/css");
    QTest::newRow("dot_file") << "page.tmp.html"
                              << "/.env" << QByteArray();
    QTest::newRow("dot_folder_below") << "page.tmp.html"
                                      << "/sub/.git/config" << QByteArray();
    QTest::newRow("link_to_a_dot_folder") << "page.tmp.html"
                                          << "/git/config" << QByteArray();
    QTest::newRow("parent_folder") << "page.tmp.html"
                                   << "/../outside/secret.txt" << QByteArray();
    QTest::newRow("link_out_of_the_folder") << "page.tmp.html"
                                            << "/out/secret.txt" << QByteArray();
    QTest::newRow("device_by_link") << "page.tmp.html"
                                    << "/null" << QByteArray();
    QTest::newRow("fifo") << "page.tmp.html"
                          << "/pipe" << QByteArray();
    QTest::newRow("folder") << "page.tmp.html"
                            << "/sub/" << QByteArray();
    QTest::newRow("root") << "page.tmp.html"
                          << "/" << QByteArray();
    QTest::newRow("missing") << "page.tmp.html"
                             << "/missing.html" << QByteArray();
    QTest::newRow("another_preview") << "page.tmp.html"
                                     << "/other.tmp.html" << QByteArray();
    QTest::newRow("nul_in_a_name") << "page.tmp.html" << QString::fromUtf8("/style.css\0x", 12) << QByteArray();
}

void tst_PreviewRoot::serves_what_a_local_server_would()
{
    QFETCH(QString, page);
    QFETCH(QString, path);
    QFETCH(QByteArray, type);
    const PreviewRoot root(site + page);
    QCOMPARE(root.Folder(), site);
    const PreviewRoot::Answer answer = root.Serve(path);
    QCOMPARE(answer.file != nullptr, !type.isEmpty());
    if (answer.file == nullptr)
        return;
    QCOMPARE(answer.contentType, type);
    // Read from its start: the check for a preview file must not have used up any of it.
    QCOMPARE(answer.file->readAll(), environment.ReadFile(QFileInfo(site + path).canonicalFilePath()));
}

void tst_PreviewRoot::folder_gone_serves_nothing()
{
    const PreviewRoot root(environment.Folder() + QStringLiteral("gone/page.tmp.html"));
    QVERIFY(root.Serve(QStringLiteral("/page.tmp.html")).file == nullptr);
}

QTEST_GUILESS_MAIN(tst_PreviewRoot)
#include "tst_PreviewRoot.moc"
