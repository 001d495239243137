#include "document/DiskWatch.h"
#include "document/DocumentFile.h"
#include "support/OutsideEdits.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

Q_DECLARE_METATYPE(DiskState)
Q_DECLARE_METATYPE(DiskWatch::Reaction)

using Reaction = DiskWatch::Reaction;

namespace {

// Whether the watch has reported state since the spy was last cleared.
bool Saw(const QSignalSpy &spy, DiskState state)
{
    return std::any_of(spy.cbegin(), spy.cend(),
                       [state](const QList<QVariant> &arguments) { return arguments.constFirst().value<DiskState>() == state; });
}

} // namespace

// The watch on a document's file, without a window: real files in a temporary folder
// changed as other programs change them.
class tst_DiskWatch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decision_table_data();
    void decision_table();
    void each_new_state_is_acted_on_once();
    void outside_append_is_seen();
    void replace_by_rename_is_seen_twice_in_a_row_and_rearms_the_watch();
    void same_size_change_with_the_old_time_is_caught();
    void touch_without_change_is_no_change();
    void deletion_and_return();
    void own_save_is_no_change();
    void watches_of_one_folder_outlive_each_other();
};

void tst_DiskWatch::decision_table_data()
{
    QTest::addColumn<DiskState>("state");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<Reaction>("reaction");
    QTest::newRow("unchanged_unmodified_nothing") << DiskState::Unchanged << false << Reaction::None;
    QTest::newRow("unchanged_modified_nothing") << DiskState::Unchanged << true << Reaction::None;
    QTest::newRow("changed_unmodified_reloads_without_asking") << DiskState::Changed << false << Reaction::Reload;
    QTest::newRow("changed_modified_asks") << DiskState::Changed << true << Reaction::AskReload;
    QTest::newRow("missing_unmodified_says_so") << DiskState::Missing << false << Reaction::ReportMissing;
    QTest::newRow("missing_modified_says_so") << DiskState::Missing << true << Reaction::ReportMissing;
}

void tst_DiskWatch::decision_table()
{
    QFETCH(DiskState, state);
    QFETCH(bool, modified);
    QFETCH(Reaction, reaction);
    QCOMPARE(DiskWatch::Decide(state, modified), reaction);
}

void tst_DiskWatch::each_new_state_is_acted_on_once()
{
    TestEnvironment environment;
    const QByteArray bytes = "one\n";
    const QString path = environment.WriteFile(QStringLiteral("a.txt"), bytes);
    DiskWatch watch;
    watch.Watch(path, FileSnapshot::Of(bytes));
    QCOMPARE(watch.React(DiskState::Changed, true), Reaction::AskReload);
    // Answered No: the same change asks nothing more, but the save still asks.
    QCOMPARE(watch.React(DiskState::Changed, true), Reaction::None);
    QVERIFY(Append(path, "two\n"));
    QCOMPARE(watch.BeforeSave(), Reaction::AskOverwrite);
    QCOMPARE(watch.React(DiskState::Missing, true), Reaction::ReportMissing);
    QCOMPARE(watch.React(DiskState::Missing, true), Reaction::None);
    QCOMPARE(watch.React(DiskState::Changed, true), Reaction::AskReload); // the file came back, changed
    // Recorded again (reloaded or saved), the next change counts afresh.
    watch.Watch(path, FileSnapshot::Of("one\ntwo\n"));
    QCOMPARE(watch.BeforeSave(), Reaction::None);
    QCOMPARE(watch.React(DiskState::Changed, false), Reaction::Reload);
}

void tst_DiskWatch::outside_append_is_seen()
{
    TestEnvironment environment;
    const QString path = environment.WriteFile(QStringLiteral("a.txt"), "one\n");
    DiskWatch watch;
    QSignalSpy checked(&watch, &DiskWatch::Checked);
    watch.Watch(path, ReadDocument(path).snapshot);
    QCOMPARE(watch.Check(), DiskState::Unchanged);
    QVERIFY(Append(path, "two\n"));
    QTRY_VERIFY(Saw(checked, DiskState::Changed));
}

void tst_DiskWatch::replace_by_rename_is_seen_twice_in_a_row_and_rearms_the_watch()
{
    TestEnvironment environment;
    const QString path = environment.WriteFile(QStringLiteral("a.txt"), "one\n");
    // Held open as a document holds its file, so the replaced file lives on unlinked.
    QFile held(path);
    QVERIFY(held.open(QIODevice::ReadOnly));
    DiskWatch watch;
    QSignalSpy checked(&watch, &DiskWatch::Checked);
    watch.Watch(path, ReadDocument(path).snapshot);

    for (const QByteArray &bytes : {QByteArray("two\n"), QByteArray("three\n")}) {
        checked.clear();
        QVERIFY(ReplaceByRename(path, bytes));
        QTRY_VERIFY(Saw(checked, DiskState::Changed));
        watch.Watch(path, FileSnapshot::Of(bytes)); // as a reload records it
        QCOMPARE(watch.Check(), DiskState::Unchanged);
    }
    // A change in place afterwards reaches the watch only on the file that now has the name.
    checked.clear();
    QVERIFY(Append(path, "four\n"));
    QTRY_VERIFY(Saw(checked, DiskState::Changed));
}

void tst_DiskWatch::same_size_change_with_the_old_time_is_caught()
{
    TestEnvironment environment;
    const QString path = environment.WriteFile(QStringLiteral("a.txt"), "abc\n");
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
    DiskWatch watch;
    watch.Watch(path, ReadDocument(path).snapshot);
    // Found unchanged once, the file is not read again while it stays the same file: the
    // change below still shows, in its change time.
    QCOMPARE(watch.Check(), DiskState::Unchanged);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QCOMPARE(file.write("xyz"), 3);
    file.close();
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    QCOMPARE(watch.Check(), DiskState::Changed);
    QCOMPARE(watch.BeforeSave(), Reaction::AskOverwrite);
}

void tst_DiskWatch::touch_without_change_is_no_change()
{
    TestEnvironment environment;
    const QString path = environment.WriteFile(QStringLiteral("a.txt"), "abc\n");
    DiskWatch watch;
    watch.Watch(path, ReadDocument(path).snapshot);
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0), 0);
    QVERIFY(ReplaceByRename(path, "abc\n"));
    QCOMPARE(watch.Check(), DiskState::Unchanged);
}

void tst_DiskWatch::deletion_and_return()
{
    TestEnvironment environment;
    const QString path = environment.WriteFile(QStringLiteral("a.txt"), "abc\n");
    DiskWatch watch;
    QSignalSpy checked(&watch, &DiskWatch::Checked);
    watch.Watch(path, ReadDocument(path).snapshot);
    QVERIFY(QFile::remove(path));
    QTRY_VERIFY(Saw(checked, DiskState::Missing));
    QCOMPARE(watch.BeforeSave(), Reaction::None); // nothing to overwrite: a save writes it back

    // The folder's watch sees the file come back.
    checked.clear();
    environment.WriteFile(QStringLiteral("a.txt"), "other\n");
    QTRY_VERIFY(Saw(checked, DiskState::Changed));
}

void tst_DiskWatch::own_save_is_no_change()
{
    TestEnvironment environment;
    const QString path = environment.WriteFile(QStringLiteral("a.txt"), "abc\n");
    DiskWatch watch;
    QSignalSpy checked(&watch, &DiskWatch::Checked);
    watch.Watch(path, ReadDocument(path).snapshot);
    DocumentFormat format;
    FileSnapshot written;
    QVERIFY(WriteDocument(path, QStringLiteral("saved by us"), format, modAPI::MissingLinkTarget::Refuse, &written).ok);
    watch.Watch(path, written);
    QTRY_VERIFY(Saw(checked, DiskState::Unchanged));
    QVERIFY(!Saw(checked, DiskState::Changed));
}

void tst_DiskWatch::watches_of_one_folder_outlive_each_other()
{
    // The watches share one watcher: a path stays watched while another document wants it.
    TestEnvironment environment;
    const QString first = environment.WriteFile(QStringLiteral("a.txt"), "a\n");
    const QString second = environment.WriteFile(QStringLiteral("b.txt"), "b\n");
    auto gone = std::make_unique<DiskWatch>();
    gone->Watch(first, ReadDocument(first).snapshot);
    DiskWatch stays;
    QSignalSpy checked(&stays, &DiskWatch::Checked);
    stays.Watch(second, ReadDocument(second).snapshot);
    gone.reset(); // its file and the folder they share are wanted no more by it

    QVERIFY(ReplaceByRename(second, "two\n"));
    QTRY_VERIFY(Saw(checked, DiskState::Changed));
    stays.Watch(second, FileSnapshot::Of("two\n"));
    checked.clear();
    QVERIFY(Append(second, "three\n"));
    QTRY_VERIFY(Saw(checked, DiskState::Changed));
    // A document of the other file, again: a watch of its own.
    DiskWatch again;
    QSignalSpy heard(&again, &DiskWatch::Checked);
    again.Watch(first, ReadDocument(first).snapshot);
    QVERIFY(Append(first, "more\n"));
    QTRY_VERIFY(Saw(heard, DiskState::Changed));
}

QTEST_MAIN(tst_DiskWatch)
#include "tst_DiskWatch.moc"
