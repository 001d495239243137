#include "document/PreviewFile.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QtTest>

class tst_PreviewFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void name_beside_the_file_data();
    void name_beside_the_file();
    void only_our_own_preview_file_is_deleted_data();
    void only_our_own_preview_file_is_deleted();
};

void tst_PreviewFile::name_beside_the_file_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("preview");
    QTest::newRow("html") << "/web/index.html" << "/web/index.tmp.html";
    QTest::newRow("jsp") << "/web/index.jsp" << "/web/index.tmp.jsp";
    QTest::newRow("no_extension") << "/src/Makefile" << "/src/tmp.Makefile";
    QTest::newRow("dot_in_folder_only") << "/a.b/README" << "/a.b/tmp.README";
    QTest::newRow("last_dot_counts") << "/w/page.old.htm" << "/w/page.old.tmp.htm";
}

void tst_PreviewFile::name_beside_the_file()
{
    QFETCH(QString, path);
    QFETCH(QString, preview);
    QCOMPARE(PreviewTempPathBeside(path), preview);
}

void tst_PreviewFile::only_our_own_preview_file_is_deleted_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("ours") << QByteArray("<!--Temporary File [/w/index.tmp.html] created by Korvel-->\r\n<p>") << true;
    QTest::newRow("ours_after_html_line") << QByteArray("<html>\r\n<!--Temporary File [x] created by Korvel-->\r\n") << true;
    QTest::newRow("ours_after_xml_declaration")
        << QByteArray("<?xml version=\"1.0\"?>\n<!--Temporary File [x] created by Korvel-->\n<root/>\n") << true;
    QTest::newRow("users_xml_file") << QByteArray("<?xml version=\"1.0\"?>\n<!-- notes -->\n<root/>\n") << false;
    QTest::newRow("users_own_page") << QByteArray("<html><body>my work</body></html>\n") << false;
    QTest::newRow("comment_not_at_the_start") << QByteArray("<p>\n<!--Temporary File [x]-->") << false;
    QTest::newRow("empty_file") << QByteArray() << false;
}

void tst_PreviewFile::only_our_own_preview_file_is_deleted()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, deleted);
    TestEnvironment environment;
    const QString document = environment.WriteFile(QStringLiteral("index.html"), "<p>page</p>\n");
    const QString preview = environment.WriteFile(QStringLiteral("index.tmp.html"), contents);
    DeleteOwnPreviewFile(document);
    QCOMPARE(QFile::exists(preview), !deleted);
    QVERIFY(QFile::exists(document));
}

QTEST_GUILESS_MAIN(tst_PreviewFile)
#include "tst_PreviewFile.moc"
