#include "app/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cstring>

namespace {

// Child mode: writes count keys named prefix + n into section "Race".
int WriteKeys(const char *path, const char *prefix, int count)
{
    SettingsStore store(QString::fromLocal8Bit(path));
    for (int n = 1; n <= count; ++n) {
        if (!store.SaveSetting(QStringLiteral("Race"), QString::fromLatin1(prefix) + QString::number(n), QString::number(n)))
            return 1;
    }
    return 0;
}

QStringList Keys(const SettingsStore::Entries &entries)
{
    QStringList keys;
    for (const auto &entry : entries)
        keys.append(entry.first);
    return keys;
}

} // namespace

class tst_SettingsStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void values_round_trip_exactly_data();
    void values_round_trip_exactly();
    void file_is_readable_text();
    void key_order_follows_creation();
    void delete_of_missing_key_fails();
    void missing_section_gives_defaults_and_nothing();
    void damaged_file_keeps_its_readable_keys();
    void unreadable_file_is_never_replaced();
    void another_writer_is_seen_at_next_read();
    void two_processes_writing_lose_nothing();
};

void tst_SettingsStore::values_round_trip_exactly_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks_around") << QStringLiteral("  spaced out  ");
    QTest::newRow("equals_semicolon_hash") << QStringLiteral("a=b;c#d=");
    QTest::newRow("leading_comment_characters") << QStringLiteral("; not a comment");
    QTest::newRow("backslashes") << QStringLiteral("C:\\sdk\\bin\\");
    QTest::newRow("non_ascii") << QStringLiteral("/home/jürgen/Проект/日本.java");
    QTest::newRow("brackets") << QStringLiteral("[Formatting]");
    QTest::newRow("line_breaks_and_controls") << QStringLiteral("one\r\ntwo\nthree\rfour\tfive\x01");
    QTest::newRow("percent_signs") << QStringLiteral("100%25 %0A");
}

void tst_SettingsStore::values_round_trip_exactly()
{
    QFETCH(QString, value);
    TestEnvironment environment;
    SettingsStore store(environment.SettingsPath());
    QVERIFY(store.SaveSetting(QStringLiteral("Recent Files"), QStringLiteral("RecentFile1"), value));
    QVERIFY(store.SaveSetting(QStringLiteral("Recent Files"), QStringLiteral("RecentFile2"), QStringLiteral("after")));
    QCOMPARE(store.GetSetting(QStringLiteral("Recent Files"), QStringLiteral("RecentFile1"), QStringLiteral("default")), value);
    QCOMPARE(store.GetSetting(QStringLiteral("Recent Files"), QStringLiteral("RecentFile2"), QString()), QStringLiteral("after"));
}

void tst_SettingsStore::file_is_readable_text()
{
    TestEnvironment environment;
    SettingsStore store(environment.SettingsPath());
    store.SaveSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), QStringLiteral("4"));
    store.SaveSetting(QStringLiteral("Java"), QStringLiteral("JSP Enabled"), QStringLiteral("True"));
    store.SaveSetting(QStringLiteral("Formatting"), QStringLiteral("BraceFormat"), QStringLiteral("False"));
    QCOMPARE(environment.SettingsText(),
             QStringLiteral("[Formatting]\nIndent=4\nBraceFormat=False\n\n[Java]\nJSP Enabled=True\n\n"));
}

void tst_SettingsStore::key_order_follows_creation()
{
    TestEnvironment environment;
    SettingsStore store(environment.SettingsPath());
    const QString section = QStringLiteral("Window Settings");
    for (const char *key : {"WindowState", "WindowHeight", "WindowWidth", "WindowLeft"})
        store.SaveSetting(section, QString::fromLatin1(key), QStringLiteral("1"));
    store.SaveSetting(section, QStringLiteral("WindowHeight"), QStringLiteral("2")); // rewrite keeps its place
    QVERIFY(store.DeleteSetting(section, QStringLiteral("WindowState")));
    store.SaveSetting(section, QStringLiteral("WindowState"), QStringLiteral("True")); // re-created: appended
    const SettingsStore::Entries entries = store.GetAllSettings(section);
    QCOMPARE(Keys(entries), QStringList({"WindowHeight", "WindowWidth", "WindowLeft", "WindowState"}));
    QCOMPARE(entries.at(0).second, QStringLiteral("2"));
}

void tst_SettingsStore::delete_of_missing_key_fails()
{
    TestEnvironment environment;
    SettingsStore store(environment.SettingsPath());
    QVERIFY(!store.DeleteSetting(QStringLiteral("Recent Files"), QStringLiteral("RecentFile5")));
    store.SaveSetting(QStringLiteral("Recent Files"), QStringLiteral("RecentFile1"), QStringLiteral("a"));
    QVERIFY(!store.DeleteSetting(QStringLiteral("Recent Files"), QStringLiteral("RecentFile5")));
    QVERIFY(store.DeleteSetting(QStringLiteral("Recent Files"), QStringLiteral("RecentFile1")));
    QVERIFY(!store.DeleteSetting(QStringLiteral("Recent Files"), QStringLiteral("RecentFile1")));
}

void tst_SettingsStore::missing_section_gives_defaults_and_nothing()
{
    TestEnvironment environment;
    SettingsStore store(environment.SettingsPath());
    QCOMPARE(store.GetSetting(QStringLiteral("Web"), QStringLiteral("DefaultExt"), QStringLiteral(".htm")), QStringLiteral(".htm"));
    QVERIFY(store.GetAllSettings(QStringLiteral("Recent Files")).isEmpty());
    QVERIFY(!QFile::exists(environment.SettingsPath())); // reading never creates the file
}

void tst_SettingsStore::damaged_file_keeps_its_readable_keys()
{
    TestEnvironment environment;
    const QByteArray damaged = QByteArray("\x00\xff\xfe garbage\n"
                                          "orphan=before any section\n"
                                          "[Formatting]\n"
                                          "Indent=3\r\n"
                                          "no equals sign here\n"
                                          "=no key\n"
                                          "HTMLCase=\xc3\x28 broken utf-8\n"
                                          "[Broken\n"
                                          "BraceFormat=True\n"
                                          "[Web]\n"
                                          "DefaultExt=.html\n",
                                          180);
    QFile file(environment.SettingsPath());
    QDir().mkpath(QFileInfo(file).absolutePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    SettingsStore store(environment.SettingsPath());
    QCOMPARE(store.GetSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), QString()), QStringLiteral("3"));
    QCOMPARE(store.GetSetting(QStringLiteral("Formatting"), QStringLiteral("HTMLCase"), QStringLiteral("absent")), QStringLiteral("absent"));
    QCOMPARE(store.GetSetting(QStringLiteral("Formatting"), QStringLiteral("BraceFormat"), QStringLiteral("absent")), QStringLiteral("absent"));

    QVERIFY(store.SaveSetting(QStringLiteral("Java"), QStringLiteral("JavaDir"), QStringLiteral("/opt/jdk/bin")));
    QCOMPARE(store.GetSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), QString()), QStringLiteral("3"));
    QCOMPARE(store.GetSetting(QStringLiteral("Web"), QStringLiteral("DefaultExt"), QString()), QStringLiteral(".html"));
    QCOMPARE(store.GetSetting(QStringLiteral("Java"), QStringLiteral("JavaDir"), QString()), QStringLiteral("/opt/jdk/bin"));
}

void tst_SettingsStore::unreadable_file_is_never_replaced()
{
    TestEnvironment environment;
    // A directory where the file should be cannot be read; neither reads nor writes may
    // stop the program, and a write must not replace what it could not see.
    QVERIFY(QDir().mkpath(environment.SettingsPath()));
    SettingsStore store(environment.SettingsPath());
    QCOMPARE(store.GetSetting(QStringLiteral("Web"), QStringLiteral("DefaultExt"), QStringLiteral(".htm")), QStringLiteral(".htm"));
    QVERIFY(!store.SaveSetting(QStringLiteral("Web"), QStringLiteral("DefaultExt"), QStringLiteral(".html")));
    QVERIFY(QFileInfo(environment.SettingsPath()).isDir());
}

void tst_SettingsStore::another_writer_is_seen_at_next_read()
{
    TestEnvironment environment;
    SettingsStore reader(environment.SettingsPath());
    SettingsStore writer(environment.SettingsPath());
    QCOMPARE(reader.GetSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), QStringLiteral("0")), QStringLiteral("0"));
    writer.SaveSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), QStringLiteral("4"));
    QCOMPARE(reader.GetSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), QStringLiteral("0")), QStringLiteral("4"));
    writer.SaveSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), QStringLiteral("8"));
    QCOMPARE(reader.GetSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), QStringLiteral("0")), QStringLiteral("8"));
}

void tst_SettingsStore::two_processes_writing_lose_nothing()
{
    TestEnvironment environment;
    constexpr int count = 60;
    QList<QProcess *> writers;
    for (const char *prefix : {"First", "Second"}) {
        auto *process = new QProcess(this);
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--write-keys"), environment.SettingsPath(), QString::fromLatin1(prefix), QString::number(count)});
        writers.append(process);
    }
    for (QProcess *process : writers) {
        QVERIFY(process->waitForFinished(120000));
        QCOMPARE(process->exitCode(), 0);
    }
    SettingsStore store(environment.SettingsPath());
    const QStringList keys = Keys(store.GetAllSettings(QStringLiteral("Race")));
    QCOMPARE(keys.size(), 2 * count);
    for (int n = 1; n <= count; ++n) {
        QVERIFY(keys.contains(QStringLiteral("First") + QString::number(n)));
        QVERIFY(keys.contains(QStringLiteral("Second") + QString::number(n)));
    }
}

int main(int argc, char **argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--write-keys") == 0)
        return WriteKeys(argv[2], argv[3], std::atoi(argv[4]));
    QCoreApplication application(argc, argv);
    tst_SettingsStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SettingsStore.moc"
