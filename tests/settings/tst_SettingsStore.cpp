#include "settings/RecentFiles.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsStore.h"
#include "settings/WindowGeometry.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextStream>
#include <QtTest>

#include <cstring>
#include <iostream>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Child mode: writes count keys named prefix + n into section "Race", batch keys per save.
int WriteKeys(const char *path, const char *prefix, int count, int batch)
{
    SettingsStore store(QString::fromLocal8Bit(path));
    SettingsStore::Changes changes;
    for (int n = 1; n <= count; ++n) {
        changes.append({QStringLiteral("Race"), QString::fromLatin1(prefix) + QString::number(n), QString::number(n)});
        if (changes.size() == batch || n == count) {
            if (!store.Save(changes))
                return 1;
            changes.clear();
        }
    }
    return 0;
}

// Child mode: reads a key three times and saves one, printing what came of it.
int ReadAndWrite(const char *path)
{
    SettingsStore store(QString::fromLocal8Bit(path));
    QString read;
    for (int time = 0; time < 3; ++time)
        read = store.GetSetting(QStringLiteral("Web"), QStringLiteral("DefaultExt"), QStringLiteral("absent"));
    bool saved = false;
    for (int time = 0; time < 3; ++time)
        saved = store.SaveSetting(QStringLiteral("Web"), QStringLiteral("DefaultExt"), QStringLiteral(".jsp"));
    QTextStream(stdout) << "read=" << read << " saved=" << (saved ? "true" : "false") << '\n';
    return 0;
}

// Child mode: holds the settings file's lock until its standard input closes.
int HoldLock(const char *path)
{
    QLockFile lock(QString::fromLocal8Bit(path) + QStringLiteral(".lock"));
    if (!lock.tryLock(5000))
        return 1;
    std::cout << "locked" << std::endl;
    std::string line;
    std::getline(std::cin, line);
    return 0;
}

// Counts the replacements of one file by watching its folder for renames onto its name.
class ReplaceCounter {
public:
    explicit ReplaceCounter(const QString &path)
        : name(QFileInfo(path).fileName().toLocal8Bit()), handle(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        inotify_add_watch(handle, QFile::encodeName(QFileInfo(path).absolutePath()).constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~ReplaceCounter() { ::close(handle); }
    // Replacements and in-place writes since the last call.
    int Count()
    {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t length = ::read(handle, buffer, sizeof buffer);
            if (length <= 0)
                return count;
            for (ssize_t offset = 0; offset < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
                if (event->len > 0 && name == event->name)
                    ++count;
                offset += sizeof(inotify_event) + event->len;
            }
        }
    }

private:
    QByteArray name;
    int handle;
};

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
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
    void duplicate_keys_and_sections_keep_the_first_data();
    void duplicate_keys_and_sections_keep_the_first();
    void unreadable_file_is_never_replaced();
    void another_writer_is_seen_at_next_read();
    void two_processes_writing_lose_nothing_data();
    void two_processes_writing_lose_nothing();
    void read_of_unchanged_file_parses_nothing();
    void several_keys_are_one_replace_data();
    void several_keys_are_one_replace();
    void unchanged_save_leaves_file_alone();
    void leading_byte_order_mark_is_skipped();
    void hand_edited_lines_survive_a_rewrite_data();
    void hand_edited_lines_survive_a_rewrite();
    void every_storable_key_round_trips_data();
    void every_storable_key_round_trips();
    void odd_path_is_neither_read_nor_replaced_data();
    void odd_path_is_neither_read_nor_replaced();
    void ownerless_lock_is_taken_over_at_once_data();
    void ownerless_lock_is_taken_over_at_once();
    void live_lock_holder_defers_the_write();
    void save_soon_is_read_at_once_and_written_after();
    void unwritable_file_warns_once_data();
    void unwritable_file_warns_once();
    void file_without_a_readable_line_is_moved_aside_data();
    void file_without_a_readable_line_is_moved_aside();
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
    // The literal's own length, leading NUL included.
    const QByteArray damaged = QByteArrayLiteral("\x00\xff\xfe garbage\n"
                                                 "orphan=before any section\n"
                                                 "[Formatting]\n"
                                                 "Indent=3\r\n"
                                                 "no equals sign here\n"
                                                 "=no key\n"
                                                 "HTMLCase=\xc3\x28 broken utf-8\n"
                                                 "[Broken\n"
                                                 "BraceFormat=True\n"
                                                 "[Web]\n"
                                                 "DefaultExt=.html\n");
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

void tst_SettingsStore::duplicate_keys_and_sections_keep_the_first_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("indent");
    QTest::addColumn<QString>("braces");
    QTest::newRow("key_twice_in_a_section") << QByteArray("[Formatting]\nIndent=2\nBraceFormat=False\nIndent=6\n")
                                            << "2" << "False";
    QTest::newRow("section_twice_adds_its_new_keys")
        << QByteArray("[Formatting]\nIndent=2\n[Web]\nDefaultExt=.htm\n[Formatting]\nIndent=6\nBraceFormat=False\n")
        << "2" << "False";
    QTest::newRow("empty_first_value_still_wins") << QByteArray("[Formatting]\nIndent=\nIndent=6\n") << "" << "absent";
}

// A hand-edited file may name a key twice: the first one counts, as in a classic INI reader,
// and a rewrite keeps that one alone.
void tst_SettingsStore::duplicate_keys_and_sections_keep_the_first()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, indent);
    QFETCH(QString, braces);
    TestEnvironment environment;
    environment.WriteFile(QStringLiteral("config/Korvel.ini"), file);
    SettingsStore store(environment.SettingsPath());
    const QString section = QStringLiteral("Formatting");
    QCOMPARE(store.GetSetting(section, QStringLiteral("Indent"), QStringLiteral("absent")), indent);
    QCOMPARE(store.GetSetting(section, QStringLiteral("BraceFormat"), QStringLiteral("absent")), braces);

    QVERIFY(store.SaveSetting(QStringLiteral("Java"), QStringLiteral("JavaDir"), QStringLiteral("/opt/jdk/bin")));
    const QByteArray rewritten = ReadBytes(environment.SettingsPath());
    QCOMPARE(rewritten.count("\nIndent="), qsizetype(1));
    QCOMPARE(rewritten.count("[Formatting]"), qsizetype(1));
    QCOMPARE(SettingsStore(environment.SettingsPath()).GetSetting(section, QStringLiteral("Indent"), QStringLiteral("absent")),
             indent);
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

void tst_SettingsStore::two_processes_writing_lose_nothing_data()
{
    QTest::addColumn<int>("batch");
    QTest::newRow("one_key_per_save") << 1;
    QTest::newRow("three_keys_per_save") << 3;
}

void tst_SettingsStore::two_processes_writing_lose_nothing()
{
    QFETCH(int, batch);
    TestEnvironment environment;
    constexpr int count = 60;
    QList<QProcess *> writers;
    for (const char *prefix : {"First", "Second"}) {
        auto *process = new QProcess(this);
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--write-keys"), environment.SettingsPath(), QString::fromLatin1(prefix), QString::number(count),
                        QString::number(batch)});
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

void tst_SettingsStore::read_of_unchanged_file_parses_nothing()
{
    TestEnvironment environment;
    SettingsStore writer(environment.SettingsPath());
    QVERIFY(writer.SaveSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), QStringLiteral("4")));
    SettingsStore reader(environment.SettingsPath());
    for (int read = 0; read < 50; ++read)
        QCOMPARE(reader.GetSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), QString()), QStringLiteral("4"));
    QCOMPARE(reader.GetAllSettings(QStringLiteral("Formatting")).size(), 1);
    QCOMPARE(reader.ParseCount(), 1);
    // The writer's own file is not parsed again after its writes either.
    QVERIFY(writer.SaveSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), QStringLiteral("8")));
    QCOMPARE(writer.GetSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), QString()), QStringLiteral("8"));
    QCOMPARE(writer.ParseCount(), 0);
    // A replaced file is parsed once more and its new value seen.
    QCOMPARE(reader.GetSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), QString()), QStringLiteral("8"));
    QCOMPARE(reader.ParseCount(), 2);
}

void tst_SettingsStore::several_keys_are_one_replace_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("apply_of_many_keys") << 0;
    QTest::newRow("shutdown_window_settings") << 1;
    QTest::newRow("recent_list_on_file_open") << 2;
}

void tst_SettingsStore::several_keys_are_one_replace()
{
    QFETCH(int, kind);
    TestEnvironment environment;
    for (int number = 1; number <= 5; ++number)
        SettingsStore::Program().SaveSetting(QStringLiteral("Recent Files"), QStringLiteral("RecentFile") + QString::number(number),
                                             QStringLiteral("/old/") + QString::number(number));
    ReplaceCounter replaces(environment.SettingsPath());
    QCOMPARE(replaces.Count(), 0);
    QStringList expected;
    switch (kind) {
    case 0:
        QVERIFY(SettingsStore::Program().Save({{QStringLiteral("Formatting"), QStringLiteral("Indent"), QStringLiteral("3")},
                                               {QStringLiteral("Formatting"), QStringLiteral("BraceFormat"), QStringLiteral("True")},
                                               {QStringLiteral("Web"), QStringLiteral("DefaultExt"), QStringLiteral(".html")},
                                               {QStringLiteral("Recent Files"), QStringLiteral("RecentFile5"), std::nullopt}}));
        expected = {"Indent=3", "BraceFormat=True", "DefaultExt=.html"};
        QVERIFY(!environment.SettingsText().contains(QStringLiteral("RecentFile5")));
        break;
    case 1:
        QVERIFY(SaveWindowSettings(false, WindowBounds{9000, 6000, 300, 200}));
        expected = {"WindowState=False", "WindowHeight=6000", "WindowWidth=9000", "WindowLeft=300", "WindowTop=200"};
        break;
    default:
        RecordRecentFile(QStringLiteral("/new/Opened.java"));
        expected = {"RecentFile1=/new/Opened.java", "RecentFile2=/old/1", "RecentFile5=/old/4"};
        break;
    }
    // The recent list is written a moment after the file opens.
    int replaced = 0;
    QTRY_COMPARE(replaced += replaces.Count(), 1);
    for (const QString &line : std::as_const(expected))
        QVERIFY2(environment.SettingsText().contains(line + QLatin1Char('\n')), qPrintable(line));
}

void tst_SettingsStore::unchanged_save_leaves_file_alone()
{
    TestEnvironment environment;
    SettingsStore store(environment.SettingsPath());
    QVERIFY(store.SaveSetting(QStringLiteral("Web"), QStringLiteral("DefaultExt"), QStringLiteral(".htm")));
    ReplaceCounter replaces(environment.SettingsPath());
    QVERIFY(store.SaveSetting(QStringLiteral("Web"), QStringLiteral("DefaultExt"), QStringLiteral(".htm")));
    QVERIFY(store.Save({{QStringLiteral("Recent Files"), QStringLiteral("RecentFile1"), std::nullopt}}));
    QCOMPARE(replaces.Count(), 0);
}

void tst_SettingsStore::leading_byte_order_mark_is_skipped()
{
    TestEnvironment environment;
    WriteBytes(environment.SettingsPath(), "\xEF\xBB\xBF[Formatting]\nIndent=4\n\n[Web]\nDefaultExt=.html\n");
    SettingsStore store(environment.SettingsPath());
    QCOMPARE(store.GetSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), QString()), QStringLiteral("4"));
    QVERIFY(store.SaveSetting(QStringLiteral("Java"), QStringLiteral("JavaDir"), QStringLiteral("/opt/jdk/bin")));
    QCOMPARE(environment.SettingsText(),
             QStringLiteral("[Formatting]\nIndent=4\n\n[Web]\nDefaultExt=.html\n\n[Java]\nJavaDir=/opt/jdk/bin\n\n"));
}

void tst_SettingsStore::hand_edited_lines_survive_a_rewrite_data()
{
    // The file as a user may have edited it, and what the store must read from it both
    // before and after it rewrites the file for an unrelated key.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected"); // key=value pairs of section "S", in order
    // "3**" would be written back as "3*", which reads as the encoded form of "3".
    QTest::newRow("key_ending_in_star_cannot_become_another_key")
        << QByteArray("[S]\n3**=h\n3=real\n") << QStringList{"3=real"};
    QTest::newRow("blank_before_star_is_not_the_encoded_form")
        << QByteArray("[S]\nKey *=v%0A\nOther=o\n") << QStringList{"Other=o"};
    QTest::newRow("encoded_form_reads_decoded") << QByteArray("[S]\nKey*=a%0Ab\n") << QStringList{"Key=a\nb"};
    QTest::newRow("blanks_around_equals_are_trimmed_from_the_key")
        << QByteArray("[S]\n  Indent = 4\n") << QStringList{"Indent= 4"};
    QTest::newRow("key_starting_like_a_comment_after_blanks_is_skipped")
        << QByteArray("[S]\n ;x=1\n [y=2\nz=3\n") << QStringList{"z=3"};
    QTest::newRow("section_with_blanks_inside_brackets") << QByteArray("[ S ]\nk=v\n") << QStringList{"k=v"};
    QTest::newRow("duplicate_key_first_wins") << QByteArray("[S]\nk=first\nk=second\n") << QStringList{"k=first"};
    QTest::newRow("byte_order_mark_inside_is_part_of_the_key")
        << QByteArray("[S]\nk=v\n\xEF\xBB\xBFk=marked\n") << QStringList{"k=v", QStringLiteral("\uFEFFk=marked")};
}

void tst_SettingsStore::hand_edited_lines_survive_a_rewrite()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    TestEnvironment environment;
    WriteBytes(environment.SettingsPath(), file);
    const auto pairs = [&] {
        SettingsStore store(environment.SettingsPath());
        QStringList found;
        for (const auto &[key, value] : store.GetAllSettings(QStringLiteral("S")))
            found.append(key + QLatin1Char('=') + value);
        return found;
    };
    QCOMPARE(pairs(), expected);
    for (int write = 0; write < 2; ++write) {
        SettingsStore store(environment.SettingsPath());
        QVERIFY(store.SaveSetting(QStringLiteral("Other"), QStringLiteral("Write"), QString::number(write)));
        QCOMPARE(pairs(), expected);
    }
}

void tst_SettingsStore::every_storable_key_round_trips_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    for (const auto &[section, key] : SettingKeys::All())
        QTest::newRow(qPrintable(QStringLiteral("program_key_") + section + QLatin1Char('_') + key)) << section << key;
    QTest::newRow("star_inside") << "S" << "a*b";
    QTest::newRow("star_first") << "S" << "*a";
    QTest::newRow("percent_and_brackets_inside") << "S" << "a%0A]b[";
    QTest::newRow("non_ascii") << "Jürgen" << "Проект 日本";
    QTest::newRow("comment_characters_inside") << "S;#" << "a;#b";
    QTest::newRow("section_with_brackets") << "a]b[" << "k";
    QTest::newRow("byte_order_mark_first") << QStringLiteral("\uFEFFS") << QStringLiteral("\uFEFFk");
}

void tst_SettingsStore::every_storable_key_round_trips()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    TestEnvironment environment;
    const QStringList values{QStringLiteral("plain"), QStringLiteral("two\nlines"), QStringLiteral(" %2A* ")};
    for (const QString &value : values) {
        QVERIFY(SettingsStore(environment.SettingsPath()).SaveSetting(section, key, value));
        QVERIFY(SettingsStore(environment.SettingsPath()).SaveSetting(QStringLiteral("After"), QStringLiteral("Write"), value));
        const SettingsStore::Entries entries = SettingsStore(environment.SettingsPath()).GetAllSettings(section);
        QCOMPARE(entries, (SettingsStore::Entries{{key, value}}));
    }
}

void tst_SettingsStore::odd_path_is_neither_read_nor_replaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("warning");
    QTest::newRow("fifo") << "fifo" << "is not a regular file";
    QTest::newRow("link_to_dev_zero") << "zero" << "is not a regular file";
    QTest::newRow("directory") << "directory" << "is not a regular file";
    QTest::newRow("over_one_mebibyte") << "large" << "is larger than 1048576 bytes";
}

void tst_SettingsStore::odd_path_is_neither_read_nor_replaced()
{
    QFETCH(QString, kind);
    QFETCH(QString, warning);
    TestEnvironment environment;
    const QString path = environment.SettingsPath();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QByteArray large = "[Web]\nDefaultExt=.large\n";
    large += QByteArray(SettingsStore::SizeLimit, ';');
    if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == u"directory")
        QVERIFY(QDir().mkpath(path));
    else
        WriteBytes(path, large);
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--read-and-write"), path});
    QVERIFY2(child.waitForFinished(10000), "the store hung on the settings path");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.readAllStandardOutput(), QByteArray("read=absent saved=false\n"));
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    QCOMPARE(errors.count(QStringLiteral("Korvel: the settings file")), 1);
    QVERIFY2(errors.contains(warning), qPrintable(errors));

    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    if (kind == u"large")
        QVERIFY(ReadBytes(path) == large);
}

void tst_SettingsStore::ownerless_lock_is_taken_over_at_once_data()
{
    QTest::addColumn<QByteArray>("lock"); // "<killed>": the lock of a holder killed while holding it
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\x01\xffnot a lock\n");
    QTest::newRow("owner_killed") << QByteArray("<killed>");
}

void tst_SettingsStore::ownerless_lock_is_taken_over_at_once()
{
    QFETCH(QByteArray, lock);
    TestEnvironment environment;
    if (lock == "<killed>") {
        QVERIFY(QDir().mkpath(QFileInfo(environment.SettingsPath()).absolutePath()));
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-lock"), environment.SettingsPath()});
        QVERIFY(holder.waitForReadyRead(10000));
        holder.kill();
        QVERIFY(holder.waitForFinished());
        QVERIFY(QFileInfo(environment.SettingsPath() + QStringLiteral(".lock")).size() > 0);
    } else {
        WriteBytes(environment.SettingsPath() + QStringLiteral(".lock"), lock);
    }
    SettingsStore store(environment.SettingsPath());
    QElapsedTimer clock;
    clock.start();
    QVERIFY(store.SaveSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), QStringLiteral("4")));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(environment.SettingsText(), QStringLiteral("[Formatting]\nIndent=4\n\n"));
    QVERIFY(!QFile::exists(environment.SettingsPath() + QStringLiteral(".lock")));
}

void tst_SettingsStore::live_lock_holder_defers_the_write()
{
    TestEnvironment environment;
    QVERIFY(QDir().mkpath(QFileInfo(environment.SettingsPath()).absolutePath()));
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-lock"), environment.SettingsPath()});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readAllStandardOutput(), QByteArray("locked\n"));

    SettingsStore store(environment.SettingsPath());
    QElapsedTimer clock;
    clock.start();
    QVERIFY(store.SaveSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), QStringLiteral("4")));
    QVERIFY(store.SaveSetting(QStringLiteral("Formatting"), QStringLiteral("HTMLCase"), QStringLiteral("True")));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    // Held back, yet this process reads its own values at once.
    QVERIFY(!QFile::exists(environment.SettingsPath()));
    QCOMPARE(store.GetSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), QString()), QStringLiteral("4"));

    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
    QTRY_COMPARE(environment.SettingsText(), QStringLiteral("[Formatting]\nIndent=4\nHTMLCase=True\n\n"));
}

// Written from the event loop, or by the end of the store when no loop ran; a later Save
// writes both in order.
void tst_SettingsStore::save_soon_is_read_at_once_and_written_after()
{
    TestEnvironment environment;
    const SettingsStore::Changes indent{{QStringLiteral("Formatting"), QStringLiteral("Indent"), QStringLiteral("4")}};
    {
        SettingsStore store(environment.SettingsPath());
        QVERIFY(store.SaveSoon(indent));
        QVERIFY(!QFile::exists(environment.SettingsPath()));
        QCOMPARE(store.GetSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), QString()), QStringLiteral("4"));
        QTRY_COMPARE(environment.SettingsText(), QStringLiteral("[Formatting]\nIndent=4\n\n"));

        QVERIFY(store.SaveSoon({{QStringLiteral("Formatting"), QStringLiteral("Indent"), QStringLiteral("8")}}));
        QVERIFY(store.SaveSetting(QStringLiteral("Java"), QStringLiteral("JSP Enabled"), QStringLiteral("True")));
        QCOMPARE(environment.SettingsText(), QStringLiteral("[Formatting]\nIndent=8\n\n[Java]\nJSP Enabled=True\n\n"));
        QVERIFY(!store.SaveSoon({{QStringLiteral("Formatting"), QStringLiteral("A=B"), QStringLiteral("1")}}));
    }
    QFile::remove(environment.SettingsPath());
    {
        SettingsStore store(environment.SettingsPath());
        QVERIFY(store.SaveSoon(indent));
    }
    QCOMPARE(environment.SettingsText(), QStringLiteral("[Formatting]\nIndent=4\n\n"));
}

void tst_SettingsStore::unwritable_file_warns_once_data()
{
    QTest::addColumn<bool>("folder"); // the folder made immutable rather than the file
    QTest::newRow("immutable_file") << false;
    QTest::newRow("immutable_folder_takes_no_lock_file") << true;
}

void tst_SettingsStore::unwritable_file_warns_once()
{
    QFETCH(bool, folder);
    TestEnvironment environment;
    WriteBytes(environment.SettingsPath(), "[Web]\nDefaultExt=.html\n");
    const QString target = folder ? QFileInfo(environment.SettingsPath()).absolutePath() : environment.SettingsPath();
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {QStringLiteral("+i"), target});
    if (!chattr.waitForFinished() || chattr.exitCode() != 0)
        QSKIP("chattr +i needs root and a file system that supports it");
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--read-and-write"), environment.SettingsPath()});
    const bool finished = child.waitForFinished(10000);
    chattr.start(QStringLiteral("chattr"), {QStringLiteral("-i"), target});
    chattr.waitForFinished();
    QVERIFY(finished);
    QCOMPARE(child.readAllStandardOutput(), QByteArray("read=.html saved=false\n"));
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    QCOMPARE(errors.count(QStringLiteral("Korvel: the settings could not be saved")), 1);
    QCOMPARE(environment.SettingsText(), QStringLiteral("[Web]\nDefaultExt=.html\n"));
}

void tst_SettingsStore::file_without_a_readable_line_is_moved_aside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray random(64 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(25);
    for (char &byte : random)
        byte = static_cast<char>(generator.bounded(256));
    QTest::newRow("random_bytes") << random;
    QTest::newRow("comments_only") << QByteArray("; my own notes\n# kept by hand\n");
    QTest::newRow("another_program_s_file") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR");
}

// A file no line of which reads as a section or key is not written over: the first write
// keeps it under a name of its own, says so once, and a copy of the same day stays too.
void tst_SettingsStore::file_without_a_readable_line_is_moved_aside()
{
    QFETCH(QByteArray, bytes);
    TestEnvironment environment;
    const QString path = environment.SettingsPath();
    WriteBytes(path, bytes);
    const QString aside = path + QStringLiteral(".damaged-") + QDate::currentDate().toString(Qt::ISODate);
    WriteBytes(aside, "an earlier copy\n");

    QProcess child;
    for (int start = 0; start < 2; ++start) { // the second start finds a readable file
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--read-and-write"), path});
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.readAllStandardOutput(), start == 0 ? QByteArray("read=absent saved=true\n") : QByteArray("read=.jsp saved=true\n"));
        const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
        QCOMPARE(errors.count(QStringLiteral("Korvel: the settings file %1 held no line that could be read; it was moved "
                                             "aside to %2-2 and a new one written.").arg(path, aside)),
                 start == 0 ? 1 : 0);
    }
    QCOMPARE(environment.SettingsText(), QStringLiteral("[Web]\nDefaultExt=.jsp\n\n"));
    QVERIFY(ReadBytes(aside + QStringLiteral("-2")) == bytes);
    struct stat copy {};
    QCOMPARE(::stat(QFile::encodeName(aside + QStringLiteral("-2")).constData(), &copy), 0);
    QCOMPARE(copy.st_mode & 0777, mode_t(0600));
    QCOMPARE(ReadBytes(aside), QByteArray("an earlier copy\n"));
    QVERIFY(!QFileInfo::exists(aside + QStringLiteral("-3")));
}

int main(int argc, char **argv)
{
    if (argc == 6 && std::strcmp(argv[1], "--write-keys") == 0)
        return WriteKeys(argv[2], argv[3], std::atoi(argv[4]), std::atoi(argv[5]));
    if (argc == 3 && std::strcmp(argv[1], "--read-and-write") == 0)
        return ReadAndWrite(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--hold-lock") == 0)
        return HoldLock(argv[2]);
    QCoreApplication application(argc, argv);
    tst_SettingsStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SettingsStore.moc"
