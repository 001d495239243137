#include "platform/PathEncoding.h"
#include "settings/RecentFiles.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QtTest>

namespace {

const QString Section = QStringLiteral("Recent Files");

void StoreList(const QStringList &entries)
{
    for (int index = 0; index < entries.size(); ++index)
        SettingsStore::Program().SaveSetting(Section, QStringLiteral("RecentFile") + QString::number(index + 1), entries.at(index));
}

QStringList StoredKeys()
{
    QStringList keys;
    for (const auto &entry : SettingsStore::Program().GetAllSettings(Section))
        keys.append(entry.first);
    return keys;
}

QStringList KeysFor(const QStringList &entries)
{
    QStringList keys;
    for (int number = 1; number <= entries.size(); ++number)
        keys.append(QStringLiteral("RecentFile") + QString::number(number));
    return keys;
}

} // namespace

class tst_RecentFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void record_data();
    void record();
    void forget_data();
    void forget();
    void entries_follow_store_order_and_ignore_other_keys();
    void missing_section_gives_no_entries();
    void name_that_is_not_utf8_is_stored_as_a_file_url_data();
    void name_that_is_not_utf8_is_stored_as_a_file_url();
    void values_like_urls_otherwise_are_names_data();
    void values_like_urls_otherwise_are_names();
};

void tst_RecentFiles::record_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("after");
    const QStringList full = {"/a/A", "/a/B", "/a/C", "/a/D", "/a/E"};
    QTest::newRow("new_path_pushes_oldest_off") << full << "/a/F" << QStringList{"/a/F", "/a/A", "/a/B", "/a/C", "/a/D"};
    QTest::newRow("listed_path_moves_to_top") << full << "/a/C" << QStringList{"/a/C", "/a/A", "/a/B", "/a/D", "/a/E"};
    QTest::newRow("top_path_stays_alone_at_top") << full << "/a/A" << full;
    QTest::newRow("first_entry_into_empty_list") << QStringList{} << "/a/A" << QStringList{"/a/A"};
    QTest::newRow("short_list_grows") << QStringList{"/a/A", "/a/B"} << "/a/C" << QStringList{"/a/C", "/a/A", "/a/B"};
    QTest::newRow("empty_entries_are_dropped") << QStringList{"/a/A", "", "/a/B"} << "/a/C" << QStringList{"/a/C", "/a/A", "/a/B"};
    QTest::newRow("letter_case_makes_another_file")
        << QStringList{"/src/a.java", "/a/B"} << "/src/A.java" << QStringList{"/src/A.java", "/src/a.java", "/a/B"};
    // Paths are compared as open documents are: another spelling of the same file is the same entry.
    QTest::newRow("another_spelling_of_the_same_file")
        << QStringList{"/src/a.java", "/a/B"} << "/src/./a.java" << QStringList{"/src/./a.java", "/a/B"};
}

void tst_RecentFiles::record()
{
    QFETCH(QStringList, before);
    QFETCH(QString, path);
    QFETCH(QStringList, after);
    TestEnvironment environment;
    StoreList(before);
    RecordRecentFile(path);
    QCOMPARE(RecentFileEntries(), after);
    QCOMPARE(StoredKeys(), KeysFor(after));
}

void tst_RecentFiles::forget_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("middle_entry_removed_last_key_deleted")
        << QStringList{"/a/A", "/a/B", "/a/C", "/a/D"} << "/a/B" << QStringList{"/a/A", "/a/C", "/a/D"};
    QTest::newRow("only_entry_removed") << QStringList{"/a/A"} << "/a/A" << QStringList{};
    QTest::newRow("unlisted_path_keeps_list") << QStringList{"/a/A", "/a/B"} << "/a/X" << QStringList{"/a/A", "/a/B"};
    QTest::newRow("empty_entries_are_dropped") << QStringList{"/a/A", "", "/a/B"} << "/a/B" << QStringList{"/a/A"};
    QTest::newRow("other_letter_case_stays") << QStringList{"/src/a.java", "/src/A.java"} << "/src/A.java" << QStringList{"/src/a.java"};
    QTest::newRow("empty_list") << QStringList{} << "/a/A" << QStringList{};
}

void tst_RecentFiles::forget()
{
    QFETCH(QStringList, before);
    QFETCH(QString, path);
    QFETCH(QStringList, after);
    TestEnvironment environment;
    StoreList(before);
    ForgetRecentFile(path);
    QCOMPARE(RecentFileEntries(), after);
    QCOMPARE(StoredKeys(), KeysFor(after));
}

void tst_RecentFiles::entries_follow_store_order_and_ignore_other_keys()
{
    TestEnvironment environment;
    SettingsStore &store = SettingsStore::Program();
    store.SaveSetting(Section, QStringLiteral("RecentFile2"), QStringLiteral("/a/second"));
    store.SaveSetting(Section, QStringLiteral("Note"), QStringLiteral("/a/not-an-entry"));
    store.SaveSetting(Section, QStringLiteral("RecentFile1"), QStringLiteral("/a/first"));
    store.SaveSetting(Section, QStringLiteral("RecentFile6"), QStringLiteral("/a/beyond"));
    QCOMPARE(RecentFileEntries(), QStringList({"/a/second", "/a/first"}));
}

void tst_RecentFiles::missing_section_gives_no_entries()
{
    TestEnvironment environment;
    QVERIFY(RecentFileEntries().isEmpty());
    ForgetRecentFile(QStringLiteral("/a/A"));
    QVERIFY(RecentFileEntries().isEmpty());
}

void tst_RecentFiles::name_that_is_not_utf8_is_stored_as_a_file_url_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("stored"); // the value in the settings file
    const QString raw = modAPI::DecodeFileName("/src/caf\xff %.java");
    QTest::newRow("raw_byte_percent_encoded") << raw << "file:///src/caf%FF%20%25.java";
    QTest::newRow("utf8_name_stays_plain") << QString::fromUtf8("/src/caf\xc3\xa9.java") << QString::fromUtf8("/src/caf\xc3\xa9.java");
}

void tst_RecentFiles::name_that_is_not_utf8_is_stored_as_a_file_url()
{
    QFETCH(QString, path);
    QFETCH(QString, stored);
    TestEnvironment environment;
    RecordRecentFile(QStringLiteral("/src/Other.java"));
    RecordRecentFile(path);
    QCOMPARE(SettingsStore::Program().GetSetting(Section, QStringLiteral("RecentFile1"), QString()), stored);
    QCOMPARE(RecentFileEntries(), QStringList({path, "/src/Other.java"}));
    // Moved down the list, it keeps its form.
    RecordRecentFile(QStringLiteral("/src/Third.java"));
    QCOMPARE(SettingsStore::Program().GetSetting(Section, QStringLiteral("RecentFile2"), QString()), stored);
    ForgetRecentFile(path);
    QCOMPARE(RecentFileEntries(), QStringList({"/src/Third.java", "/src/Other.java"}));
}

// Only the form written for a name that is not UTF-8 reads as one; other values are names.
void tst_RecentFiles::values_like_urls_otherwise_are_names_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("path");
    QTest::newRow("url_of_utf8_name_is_kept_as_written") << "file:///src/a%41.java" << "file:///src/a%41.java";
    QTest::newRow("url_with_other_characters_is_kept") << QString::fromUtf8("file:///\xc3\xa9%FF") << QString::fromUtf8("file:///\xc3\xa9%FF");
    QTest::newRow("relative_url_is_kept") << "file://src%FF" << "file://src%FF";
    QTest::newRow("written_form_reads_back") << "file:///a%FF" << modAPI::DecodeFileName("/a\xff");
}

void tst_RecentFiles::values_like_urls_otherwise_are_names()
{
    QFETCH(QString, stored);
    QFETCH(QString, path);
    TestEnvironment environment;
    StoreList({stored});
    QCOMPARE(RecentFileEntries(), QStringList{path});
}

QTEST_GUILESS_MAIN(tst_RecentFiles)

#include "tst_RecentFiles.moc"
