#include "recovery/RecoveryJournal.h"
#include "support/FileFaults.h"
#include "support/RecoveryFiles.h"
#include "support/TestEnvironment.h"
#include "platform/FileClaim.h"
#include "platform/PathEncoding.h"
#include "platform/modAPI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

RecoveryRecord Sample()
{
    return {modAPI::CurrentProcess(), QStringLiteral("/tmp/odd name\nwith break %2F.java"), FileSnapshot::Of("class A {}\n"),
            {DocumentFormat::Encoding::Latin1, DocumentFormat::LineBreak::CrLf}, DocumentEnvironment::Java,
            QStringLiteral("class A {\r\n\r\n  \u00e9\u20ac\t// end \r\n}\r\n\r\n")};
}

// A process that has ended: its number and start are real but no longer running.
modAPI::ProcessIdentity EndedProcess()
{
    QProcess process;
    process.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("read line")});
    process.waitForStarted();
    const qint64 pid = process.processId();
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    stat.open(QIODevice::ReadOnly);
    const QByteArray fields = stat.readAll();
    const quint64 started = fields.mid(fields.lastIndexOf(')') + 2).split(' ').value(19).toULongLong();
    process.closeWriteChannel();
    process.waitForFinished();
    return {pid, started, modAPI::CurrentProcess().boot};
}

mode_t Mode(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}

} // namespace

// Recovery files read back as written, and refused when cut short or altered; the journal
// of a document written to the state folder as a private file.
class tst_RecoveryRecord : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void round_trip_keeps_every_field();
    void damaged_files_are_not_intact_data();
    void damaged_files_are_not_intact();
    void journal_is_private_and_only_left_behind_files_are_offered();
    void journal_waits_for_a_pause();
    void journal_never_writes_through_what_holds_its_name_data();
    void journal_never_writes_through_what_holds_its_name();
    void journal_write_syncs_once();
    void claim_of_a_recovery_file_data();
    void claim_of_a_recovery_file();
};

void tst_RecoveryRecord::round_trip_keeps_every_field()
{
    RecoveryRecord rawName = Sample(); // a file name whose bytes are not UTF-8
    rawName.file = modAPI::DecodeFileName("/src/caf\xff.java");
    for (RecoveryRecord record : {Sample(), RecoveryRecord{}, rawName}) {
        if (record.file.isEmpty())
            record.text = QString(); // an untitled, empty document
        const RecoveryRead read = RecoveryRead::Decode(record.Encode());
        QVERIFY(read.intact);
        QCOMPARE(read.record.process, record.process);
        QCOMPARE(read.record.file, record.file);
        QCOMPARE(read.record.original, record.original);
        QCOMPARE(read.record.format, record.format);
        QCOMPARE(read.record.environment, record.environment);
        QCOMPARE(read.record.text, record.text);
    }
}

void tst_RecoveryRecord::damaged_files_are_not_intact_data()
{
    const QByteArray whole = Sample().Encode();
    const qsizetype body = whole.indexOf("\n\n") + 2;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("textSalvaged");
    QTest::newRow("cut_in_the_text") << whole.left(whole.size() - 3) << true;
    QTest::newRow("cut_in_the_header") << whole.left(body / 2) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QByteArray flipped = whole;
    flipped[body + 1] = flipped[body + 1] ^ 0x20;
    QTest::newRow("one_byte_of_the_text_changed") << flipped << true;
    QByteArray environment = whole;
    environment.replace("Environment: 1", "Environment: 2");
    QTest::newRow("a_header_field_changed") << environment << true;
    QTest::newRow("another_file_kind") << QByteArray("hello\n\nworld") << true;
}

void tst_RecoveryRecord::damaged_files_are_not_intact()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, textSalvaged);
    const RecoveryRead read = RecoveryRead::Decode(bytes);
    QVERIFY(!read.intact);
    QCOMPARE(!read.record.text.isEmpty(), textSalvaged);
}

void tst_RecoveryRecord::journal_is_private_and_only_left_behind_files_are_offered()
{
    TestEnvironment environment;
    RecoveryJournal journal(7);
    QVERIFY(journal.Write(Sample()));
    const QString path = journal.Path();
    QCOMPARE(path, environment.Folder() + QStringLiteral("state/korvel/") + QString::number(::getpid())
                       + QStringLiteral("-7.recovery"));
    QCOMPARE(Mode(path), mode_t(0600));
    QCOMPARE(Mode(QFileInfo(path).absolutePath()), mode_t(0700));
    QCOMPARE(Mode(environment.Folder() + QStringLiteral("state")), mode_t(0700));
    QVERIFY(ReadRecoveryFile(path).intact);
    QVERIFY(journal.Write(Sample())); // rewritten, still private
    QCOMPARE(Mode(path), mode_t(0600));

    // This editor still runs: its file is not offered; one of an ended editor is.
    QCOMPARE(LeftBehindPaths(), QStringList());
    RecoveryRecord left = Sample();
    left.process = EndedProcess();
    QVERIFY(left.process.pid > 0);
    const QString leftPath = QFileInfo(path).absolutePath() + QStringLiteral("/1-1.recovery");
    environment.WriteFile(QStringLiteral("state/korvel/1-1.recovery"), left.Encode());
    QCOMPARE(LeftBehindPaths(), QStringList{leftPath});

    journal.Remove();
    QVERIFY(!QFile::exists(path));
}

void tst_RecoveryRecord::journal_waits_for_a_pause()
{
    TestEnvironment environment;
    RecoveryJournal journal(1);
    QSignalSpy due(&journal, &RecoveryJournal::Due);
    QElapsedTimer elapsed;
    elapsed.start();
    for (int key = 0; key < 100; ++key)
        journal.Arm();
    QCOMPARE(due.size(), 0); // keys only arm the timer
    QTRY_COMPARE_WITH_TIMEOUT(due.size(), 1, 10000);
    QVERIFY(elapsed.elapsed() >= 2500);
}

void tst_RecoveryRecord::journal_never_writes_through_what_holds_its_name_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("symlink_to_a_file_of_the_user") << "link";
    QTest::newRow("symlink_to_nowhere") << "dangling";
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("folder") << "folder";
}

// Another program put something at the journal's name while the editor ran: the journal
// refuses to write rather than follow it, and leaves it as it is.
void tst_RecoveryRecord::journal_never_writes_through_what_holds_its_name()
{
    QFETCH(QString, kind);
    TestEnvironment environment;
    RecoveryJournal journal(3);
    QVERIFY(!modAPI::PerUserStateFolder(true).isEmpty());
    const QString path = journal.Path();
    const QByteArray victimBytes = "the user's own file\n";
    const QString victim = environment.WriteFile(QStringLiteral("Victim.txt"), victimBytes);
    QVERIFY(::chmod(QFile::encodeName(victim).constData(), 0644) == 0);
    const QString missing = environment.Folder() + QStringLiteral("Missing.txt");
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(victim, path));
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(missing, path));
    else if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else
        QVERIFY(QDir().mkdir(path));
    const QStringList before = FolderEntries(QFileInfo(path).absolutePath());

    QVERIFY(!journal.Write(Sample()));
    journal.Remove();
    QCOMPARE(environment.ReadFile(victim), victimBytes);
    QCOMPARE(Mode(victim), mode_t(0644));
    QVERIFY(!QFileInfo::exists(missing));
    QCOMPARE(FolderEntries(QFileInfo(path).absolutePath()), before); // no temporary left either
    if (kind == QLatin1String("link"))
        QCOMPARE(QFileInfo(path).symLinkTarget(), victim);
}

void tst_RecoveryRecord::claim_of_a_recovery_file_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<modAPI::FileClaim::Status>("status");
    QTest::newRow("free_file") << "free" << modAPI::FileClaim::Status::Claimed;
    QTest::newRow("held_by_another_process") << "held" << modAPI::FileClaim::Status::Busy;
    QTest::newRow("symlink") << "link" << modAPI::FileClaim::Status::NotOurFile;
    QTest::newRow("fifo") << "fifo" << modAPI::FileClaim::Status::NotOurFile;
    QTest::newRow("missing") << "missing" << modAPI::FileClaim::Status::Gone;
    // Never taken for something that is not a recovery file, which Discard would delete.
    QTest::newRow("no_descriptor_left") << "descriptors" << modAPI::FileClaim::Status::Unreadable;
}

void tst_RecoveryRecord::claim_of_a_recovery_file()
{
    QFETCH(QString, kind);
    QFETCH(modAPI::FileClaim::Status, status);
    TestEnvironment environment;
    const QString path = environment.Folder() + QStringLiteral("1-1.recovery");
    const QByteArray bytes = Sample().Encode();
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(environment.WriteFile(QStringLiteral("other"), bytes), path));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind != QLatin1String("missing"))
        environment.WriteFile(QStringLiteral("1-1.recovery"), bytes);

    QProcess holder;
    if (kind == QLatin1String("held")) {
        holder.start(QStringLiteral("flock"), {QStringLiteral("-x"), path, QStringLiteral("-c"), QStringLiteral("echo held; read line")});
        QVERIFY(holder.waitForReadyRead(10000));
    }
    rlimit descriptors {};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &descriptors), 0);
    if (kind == QLatin1String("descriptors")) {
        rlimit none = descriptors;
        none.rlim_cur = 0;
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &none), 0);
    }
    modAPI::FileClaim claim = modAPI::FileClaim::Take(path);
    ::setrlimit(RLIMIT_NOFILE, &descriptors);
    holder.closeWriteChannel();
    holder.waitForFinished();

    QCOMPARE(claim.State(), status);
    QCOMPARE(claim.Read(1 << 20), status == modAPI::FileClaim::Status::Claimed ? bytes : QByteArray());
    // While it is held, nobody else claims it; once it goes, the next one may.
    if (status == modAPI::FileClaim::Status::Claimed) {
        QCOMPARE(modAPI::FileClaim::Take(path).State(), modAPI::FileClaim::Status::Busy);
        claim = modAPI::FileClaim::Take(environment.Folder() + QStringLiteral("none"));
        QCOMPARE(modAPI::FileClaim::Take(path).State(), modAPI::FileClaim::Status::Claimed);
    }
}

namespace {

// Child mode: writes one record with the journal of document 1.
int WriteJournalChild()
{
    RecoveryJournal journal(1);
    return journal.Write(Sample()) ? 0 : 1;
}

} // namespace

void tst_RecoveryRecord::journal_write_syncs_once()
{
    TestEnvironment environment;
    QProcess child;
    QProcessEnvironment variables = WithFaults({QStringLiteral("KORVEL_COUNT_SYNC")});
    variables.insert(QStringLiteral("XDG_STATE_HOME"), environment.Folder() + QStringLiteral("state"));
    child.setProcessEnvironment(variables);
    QVERIFY(RunChild(child, {QStringLiteral("--write-journal")}));
    QCOMPARE(child.exitCode(), 0);
    const QStringList written = FolderEntries(environment.Folder() + QStringLiteral("state/korvel"));
    QCOMPARE(written.size(), 1);
    QVERIFY(ReadRecoveryFile(environment.Folder() + QStringLiteral("state/korvel/") + written.constFirst()).intact);
    QCOMPARE(child.readAllStandardError().count("sync\n"), 1);
}

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--write-journal") == 0)
        return WriteJournalChild();
    QCoreApplication application(argc, argv);
    tst_RecoveryRecord test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_RecoveryRecord.moc"
