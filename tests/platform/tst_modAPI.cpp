#include "platform/modAPI.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Path comparison and the search path, on real folders and links.
class tst_modAPI : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    QByteArray originalPath;

    QString Root() const { return folder.path(); }

private Q_SLOTS:
    void initTestCase();
    void cleanup() { qputenv("PATH", originalPath); }
    void same_path_data();
    void same_path();
    void canonical_path_of_a_missing_file();
    void sdk_folder_on_search_path_data();
    void sdk_folder_on_search_path();
};

void tst_modAPI::initTestCase()
{
    QVERIFY(folder.isValid());
    originalPath = qgetenv("PATH");
    QVERIFY(QDir().mkpath(Root() + QStringLiteral("/src/com/ex")));
    QVERIFY(QDir().mkpath(Root() + QStringLiteral("/other")));
    for (const QString &name : {QStringLiteral("/src/com/ex/Bar.java"), QStringLiteral("/src/com/ex/bar.java"),
                                QStringLiteral("/other/Bar.java")}) {
        QFile file(Root() + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(Root() + QStringLiteral("/src"), Root() + QStringLiteral("/linked src")));
    QVERIFY(QFile::link(Root() + QStringLiteral("/src/com/ex/Bar.java"), Root() + QStringLiteral("/Bar link.java")));
    QVERIFY(QFile::link(QStringLiteral("com/ex/Bar.java"), Root() + QStringLiteral("/src/relative link.java")));
}

void tst_modAPI::same_path_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");
    const QString bar = QStringLiteral("/src/com/ex/Bar.java");
    QTest::newRow("identical") << bar << bar << true;
    QTest::newRow("dot_segment") << bar << "/src/./com/ex/Bar.java" << true;
    QTest::newRow("dot_dot_segment") << bar << "/src/com/../com/ex/./Bar.java" << true;
    QTest::newRow("doubled_separator") << bar << "/src//com/ex/Bar.java" << true;
    QTest::newRow("linked_folder") << bar << "/linked src/com/ex/Bar.java" << true;
    QTest::newRow("linked_file") << bar << "/Bar link.java" << true;
    QTest::newRow("relative_link") << "/src/relative link.java" << bar << true;
    QTest::newRow("missing_file_through_a_link") << "/src/com/ex/New.java" << "/linked src/com/ex/New.java" << true;
    // Linux file systems tell letter case apart: two names, two files.
    QTest::newRow("case_differs") << bar << "/src/com/ex/bar.java" << false;
    QTest::newRow("same_name_elsewhere") << bar << "/other/Bar.java" << false;
    QTest::newRow("dot_dot_to_another_file") << bar << "/src/com/ex/../../../other/Bar.java" << false;
}

void tst_modAPI::same_path()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    QCOMPARE(modAPI::SamePath(Root() + first, Root() + second), same);
    QCOMPARE(modAPI::SamePath(Root() + second, Root() + first), same);
}

void tst_modAPI::canonical_path_of_a_missing_file()
{
    const QString real = QDir(Root()).canonicalPath();
    QCOMPARE(modAPI::CanonicalPath(Root() + QStringLiteral("/linked src/./com/Gone.java")),
             real + QStringLiteral("/src/com/Gone.java"));
    QCOMPARE(modAPI::CanonicalPath(Root() + QStringLiteral("/src/com/ex/../Bar.java")),
             real + QStringLiteral("/src/com/Bar.java"));
    QCOMPARE(modAPI::CanonicalPath(Root() + QStringLiteral("/no such/folder/../A.java")),
             QDir::cleanPath(Root() + QStringLiteral("/no such/A.java")));
    // An untitled document's caption is no path: it never matches a file of that name.
    const QString untitled = QStringLiteral("Untitled:3");
    QVERIFY(QDir::setCurrent(Root()));
    QFile named(Root() + QLatin1Char('/') + untitled);
    QVERIFY(named.open(QIODevice::WriteOnly));
    QCOMPARE(modAPI::CanonicalPath(untitled), untitled);
    QVERIFY(!modAPI::SamePath(untitled, Root() + QLatin1Char('/') + untitled));
}

void tst_modAPI::sdk_folder_on_search_path_data()
{
    QTest::addColumn<QString>("start"); // PATH before
    QTest::addColumn<QStringList>("folders"); // the SDK folders chosen, in turn
    QTest::addColumn<QString>("expected");
    QTest::newRow("first_folder_goes_in_front") << "/usr/bin:/bin" << QStringList{"/a/bin"} << "/a/bin:/usr/bin:/bin";
    QTest::newRow("later_folder_replaces_the_earlier")
        << "/usr/bin:/bin" << QStringList{"/a/bin", "/b/bin"} << "/b/bin:/usr/bin:/bin";
    QTest::newRow("three_in_turn") << "/usr/bin" << QStringList{"/a/bin", "/b/bin", "/c/bin"} << "/c/bin:/usr/bin";
    QTest::newRow("same_folder_again") << "/usr/bin" << QStringList{"/a/bin", "/a/bin"} << "/a/bin:/usr/bin";
    QTest::newRow("back_to_the_first") << "/usr/bin" << QStringList{"/a/bin", "/b/bin", "/a/bin"} << "/a/bin:/usr/bin";
    // A folder that was on PATH before it was chosen stays on it when another is chosen.
    QTest::newRow("folder_already_on_path_stays")
        << "/usr/bin:/opt/jdk/bin:/bin" << QStringList{"/opt/jdk/bin", "/b/bin"} << "/b/bin:/opt/jdk/bin:/usr/bin:/bin";
    QTest::newRow("system_folder_chosen_then_another")
        << "/usr/bin:/bin" << QStringList{"/usr/bin", "/b/bin"} << "/b/bin:/usr/bin:/bin";
}

void tst_modAPI::sdk_folder_on_search_path()
{
    QFETCH(QString, start);
    QFETCH(QStringList, folders);
    QFETCH(QString, expected);
    // Every row starts from a folder of its own, so what an earlier row put on PATH is gone.
    modAPI::PrependToSearchPath(QStringLiteral("/row/start"));
    qputenv("PATH", start.toLocal8Bit());
    for (const QString &sdk : folders)
        modAPI::PrependToSearchPath(sdk);
    QCOMPARE(QString::fromLocal8Bit(qgetenv("PATH")), expected);
}

QTEST_MAIN(tst_modAPI)
#include "tst_modAPI.moc"
