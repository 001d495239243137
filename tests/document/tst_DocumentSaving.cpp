#include "document/DocumentFile.h"
#include "platform/SafeWriteInPlace.h"
#include "support/FileFaults.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

// Saving under faults of the disk, the process and the file system: the old bytes stay
// whenever a save fails, and a save that succeeds keeps what the file was.

namespace {

// The rows of a test that holds for both kinds of save: a file replaced by a new one, and a
// hard-linked file written in place.
void BothKindsOfSave()
{
    QTest::addColumn<bool>("hardLinked");
    QTest::newRow("replaced_file") << false;
    QTest::newRow("hard_linked_file_written_in_place") << true;
}

const QByteArray OldBytes = "old text\nsecond line\n";
const QString NewText = QStringLiteral("new text\r\nsecond line");
const QByteArray NewBytes = "new text\nsecond line\n";

// A text of about characters characters in lines of 80.
QString LargeText(int characters)
{
    return QString(78, u'x').append(QStringLiteral("\r\n")).repeated(characters / 80 + 1);
}

QString Report(const modAPI::WriteOutcome &outcome)
{
    return outcome.ok ? QStringLiteral("saved")
                      : QStringLiteral("Error #") + QString::number(outcome.errorNumber) + QStringLiteral(" - ") + outcome.description;
}

QString ErrorReport(int errorNumber)
{
    return QStringLiteral("Error #") + QString::number(errorNumber) + QStringLiteral(" - ") + QString::fromLocal8Bit(std::strerror(errorNumber));
}

// Child mode: saves NewText (or a large text of that many characters) as a new document to
// path and prints what the user would see.
int WriteDocumentChild(const char *path, const char *characters)
{
    DocumentFormat format;
    const QString text = characters ? LargeText(std::atoi(characters)) : NewText;
    const modAPI::WriteOutcome outcome = WriteDocument(QString::fromLocal8Bit(path), text, format);
    std::fputs(Report(outcome).toLocal8Bit().constData(), stdout);
    return outcome.ok ? 0 : 1;
}

struct stat StatusOf(const QString &path)
{
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

QByteArray Attribute(const QString &path, const char *name)
{
    QByteArray value(4096, Qt::Uninitialized);
    const ssize_t size = ::lgetxattr(QFile::encodeName(path).constData(), name, value.data(), value.size());
    return size < 0 ? QByteArray("(absent)") : value.left(size);
}

// A second name for path, beside it.
QString HardLink(const QString &path, const QString &name)
{
    const QString link = QFileInfo(path).absolutePath() + QLatin1Char('/') + name;
    return ::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()) == 0 ? link : QString();
}

} // namespace

class tst_DocumentSaving : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void special_targets_refused_on_save_data();
    void special_targets_refused_on_save();
    void symlink_saved_through();
    void dangling_symlink_target_created_only_when_allowed_data();
    void dangling_symlink_target_created_only_when_allowed();
    void cyclic_symlink_refused_data();
    void cyclic_symlink_refused();
    void hard_links_keep_the_new_text_data();
    void hard_links_keep_the_new_text();
    void attributes_kept_data();
    void attributes_kept();
    void setgid_kept_when_its_unprivileged_owner_saves_data();
    void setgid_kept_when_its_unprivileged_owner_saves();
    void full_disk_keeps_old_file_data();
    void full_disk_keeps_old_file();
    void immutable_folder_keeps_old_file();
    void failing_disk_keeps_old_file_data();
    void failing_disk_keeps_old_file();
    void file_size_limit_fails_the_save_data();
    void file_size_limit_fails_the_save();
    void killed_save_leaves_no_temporary_after_the_next();
    void killed_in_place_save_names_its_backup();
};

void tst_DocumentSaving::special_targets_refused_on_save_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("symlink_to_fifo") << "link-to-fifo";
    QTest::newRow("directory") << "directory";
    QTest::newRow("device") << "/dev/null";
}

void tst_DocumentSaving::special_targets_refused_on_save()
{
    QFETCH(QString, kind);
    TestEnvironment environment;
    QString path;
    QString target;
    if (kind == QLatin1String("directory")) {
        path = target = environment.Folder() + QStringLiteral("folder");
        QVERIFY(QDir().mkpath(path));
    } else if (kind.startsWith(u'/')) {
        path = target = kind;
    } else {
        path = target = environment.Folder() + QStringLiteral("pipe");
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == QLatin1String("link-to-fifo")) {
            path = environment.Folder() + QStringLiteral("link");
            QVERIFY(QFile::link(target, path));
        }
    }
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &before), 0);
    const QStringList entries = FolderEntries(environment.Folder());

    QProcess child;
    QVERIFY2(RunChild(child, {QStringLiteral("--write-document"), path}), "refusing a special file must not wait");
    QCOMPARE(child.exitCode(), 1);
    QVERIFY(QString::fromLocal8Bit(child.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("^Error #[1-9]\\d* - \\S"))));

    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(FolderEntries(environment.Folder()), entries);
}

void tst_DocumentSaving::symlink_saved_through()
{
    TestEnvironment environment;
    const QString target = environment.WriteFile(QStringLiteral("real/Target.java"), OldBytes);
    const QString link = environment.Folder() + QStringLiteral("Link.java");
    QVERIFY(QFile::link(QStringLiteral("real/Target.java"), link)); // relative, as users make them

    const DocumentRead read = ReadDocument(link);
    QCOMPARE(read.status, DocumentRead::Status::Read);
    DocumentFormat format = read.format;
    QVERIFY(WriteDocument(link, NewText, format).ok);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(environment.ReadFile(target), NewBytes);
}

void tst_DocumentSaving::dangling_symlink_target_created_only_when_allowed_data()
{
    QTest::addColumn<bool>("chain");
    QTest::addColumn<modAPI::MissingLinkTarget>("missing");
    QTest::newRow("refused_without_leave") << false << modAPI::MissingLinkTarget::Refuse;
    QTest::newRow("chain_refused_without_leave") << true << modAPI::MissingLinkTarget::Refuse;
    QTest::newRow("created_when_allowed") << false << modAPI::MissingLinkTarget::Create;
    QTest::newRow("chain_created_when_allowed") << true << modAPI::MissingLinkTarget::Create;
}

void tst_DocumentSaving::dangling_symlink_target_created_only_when_allowed()
{
    QFETCH(bool, chain);
    QFETCH(modAPI::MissingLinkTarget, missing);
    TestEnvironment environment;
    QVERIFY(QDir().mkpath(environment.Folder() + QStringLiteral("real")));
    const QString link = environment.Folder() + QStringLiteral("Link.java");
    const QString target = environment.Folder() + QStringLiteral("real/Target.java");
    if (chain) {
        QVERIFY(QFile::link(QStringLiteral("Middle.java"), link));
        QVERIFY(QFile::link(QStringLiteral("real/Target.java"), environment.Folder() + QStringLiteral("Middle.java")));
    } else {
        QVERIFY(QFile::link(QStringLiteral("real/Target.java"), link));
    }
    const QStringList entries = FolderEntries(environment.Folder());

    DocumentFormat format;
    const modAPI::WriteOutcome outcome = WriteDocument(link, NewText, format, missing);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(FolderEntries(environment.Folder()), entries);
    if (missing == modAPI::MissingLinkTarget::Refuse) {
        QVERIFY(!outcome.ok);
        QCOMPARE(QFileInfo(outcome.missingTarget).absoluteFilePath(), QFileInfo(target).absoluteFilePath());
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(FolderEntries(environment.Folder() + QStringLiteral("real")).isEmpty());
        return;
    }
    QVERIFY(outcome.ok);
    QCOMPARE(environment.ReadFile(target), NewBytes);
}

void tst_DocumentSaving::cyclic_symlink_refused_data()
{
    QTest::addColumn<QStringList>("links"); // name, target, name, target ...
    QTest::newRow("link_to_itself") << QStringList{"Loop.java", "Loop.java"};
    QTest::newRow("two_links_to_each_other") << QStringList{"Loop.java", "Other.java", "Other.java", "Loop.java"};
}

void tst_DocumentSaving::cyclic_symlink_refused()
{
    QFETCH(QStringList, links);
    TestEnvironment environment;
    for (int index = 0; index < links.size(); index += 2)
        QVERIFY(QFile::link(links.at(index + 1), environment.Folder() + links.at(index)));
    const QStringList entries = FolderEntries(environment.Folder());

    DocumentFormat format;
    const modAPI::WriteOutcome outcome = WriteDocument(environment.Folder() + links.constFirst(), NewText, format,
                                                       modAPI::MissingLinkTarget::Create);
    QCOMPARE(Report(outcome), ErrorReport(ELOOP));
    QCOMPARE(FolderEntries(environment.Folder()), entries);
    for (int index = 0; index < links.size(); index += 2)
        QCOMPARE(QFile::symLinkTarget(environment.Folder() + links.at(index)), environment.Folder() + links.at(index + 1));
}

void tst_DocumentSaving::hard_links_keep_the_new_text_data()
{
    QTest::addColumn<bool>("throughSymlink");
    QTest::newRow("saved_under_one_name") << false;
    QTest::newRow("saved_through_a_symlink_to_one_name") << true;
}

void tst_DocumentSaving::hard_links_keep_the_new_text()
{
    QFETCH(bool, throughSymlink);
    TestEnvironment environment;
    const QString path = environment.WriteFile(QStringLiteral("Hello.java"), OldBytes);
    const QString second = HardLink(path, QStringLiteral("Second.java"));
    QVERIFY(!second.isEmpty());
    QString saved = path;
    if (throughSymlink) {
        saved = environment.Folder() + QStringLiteral("Link.java");
        QVERIFY(QFile::link(QStringLiteral("Hello.java"), saved));
    }
    const QStringList entries = FolderEntries(environment.Folder());
    const ino_t inode = StatusOf(path).st_ino;

    DocumentFormat format;
    QVERIFY(WriteDocument(saved, NewText, format).ok);
    QCOMPARE(environment.ReadFile(path), NewBytes);
    QCOMPARE(environment.ReadFile(second), NewBytes);
    QCOMPARE(StatusOf(path).st_ino, inode);
    QCOMPARE(StatusOf(path).st_nlink, nlink_t(2));
    QCOMPARE(FolderEntries(environment.Folder()), entries); // the backup copy is gone

    // A shorter text leaves nothing of the longer one behind.
    QVERIFY(WriteDocument(saved, QStringLiteral("x"), format).ok);
    QCOMPARE(environment.ReadFile(second), QByteArray("x\n"));
}

void tst_DocumentSaving::attributes_kept_data()
{
    QTest::addColumn<mode_t>("mode");
    QTest::newRow("executable") << mode_t(0750);
    QTest::newRow("setgid_folder_style") << mode_t(02750);
    QTest::newRow("read_only_for_others") << mode_t(0604);
}

void tst_DocumentSaving::attributes_kept()
{
    QFETCH(mode_t, mode);
    TestEnvironment environment;
    const QString path = environment.WriteFile(QStringLiteral("run.sh"), OldBytes);
    const QByteArray name = QFile::encodeName(path);
    if (RunningAsRoot())
        QCOMPARE(::chown(name.constData(), 65534, 65534), 0); // someone else's file, as root edits them
    QCOMPARE(::chmod(name.constData(), mode), 0);
    if (::setxattr(name.constData(), "user.origin", "downloaded", 10, 0) != 0)
        QSKIP("this file system keeps no user extended attributes");
    QVERIFY(::setxattr(name.constData(), "user.empty", "", 0, 0) == 0);
    QVERIFY2(Run(QStringLiteral("setfacl"), {QStringLiteral("-m"), QStringLiteral("u:65534:rw"), path}), "setfacl (package acl) failed");
    const struct stat before = StatusOf(path);
    const QByteArray aclBefore = Attribute(path, "system.posix_acl_access");

    DocumentFormat format;
    QVERIFY(WriteDocument(path, NewText, format).ok);
    QCOMPARE(environment.ReadFile(path), NewBytes);
    const struct stat after = StatusOf(path);
    QVERIFY(after.st_ino != before.st_ino); // replaced, not written in place
    QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(Attribute(path, "user.origin"), QByteArray("downloaded"));
    QCOMPARE(Attribute(path, "user.empty"), QByteArray());
    QCOMPARE(Attribute(path, "user.korvel.saving"), QByteArray("(absent)"));
    QVERIFY(aclBefore != "(absent)");
    QCOMPARE(Attribute(path, "system.posix_acl_access"), aclBefore);
}

void tst_DocumentSaving::setgid_kept_when_its_unprivileged_owner_saves_data()
{
    BothKindsOfSave();
}

// The kernel clears setgid when an unprivileged process writes the file, so the mode must
// be set after the bytes. Root is exempt, so as root the save runs as the user "nobody".
void tst_DocumentSaving::setgid_kept_when_its_unprivileged_owner_saves()
{
    QFETCH(bool, hardLinked);
    TestEnvironment environment;
    const QString path = environment.WriteFile(QStringLiteral("own/run.sh"), OldBytes);
    const QString second = hardLinked ? HardLink(path, QStringLiteral("second.sh")) : path;
    QVERIFY(!second.isEmpty());
    QString program;
    QStringList arguments{QCoreApplication::applicationFilePath(), QStringLiteral("--write-document"), path};
    if (RunningAsRoot()) {
        program = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (program.isEmpty())
            QSKIP("running as root and setpriv is missing, so no unprivileged writer can be started");
        arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")} + arguments;
        QCOMPARE(::chmod(QFile::encodeName(environment.Folder()).constData(), 0755), 0);
        for (const QString &owned : QStringList{environment.Folder() + QStringLiteral("own"), path, second})
            QCOMPARE(::chown(QFile::encodeName(owned).constData(), 65534, 65534), 0);
    } else {
        program = arguments.takeFirst();
    }
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 02750), 0);

    QProcess child;
    QVERIFY(RunChild(child, arguments, program));
    if (RunningAsRoot() && child.exitCode() == 127)
        QSKIP("the user nobody cannot run this test's executable here");
    QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()), QStringLiteral("saved"));
    QCOMPARE(environment.ReadFile(path), NewBytes);
    QCOMPARE(environment.ReadFile(second), NewBytes);
    QCOMPARE(StatusOf(path).st_mode & 07777, mode_t(02750));
}

void tst_DocumentSaving::full_disk_keeps_old_file_data()
{
    BothKindsOfSave();
}

void tst_DocumentSaving::full_disk_keeps_old_file()
{
    QFETCH(bool, hardLinked);
    if (!RunningAsRoot())
        QSKIP("mounting a small tmpfs needs root");
    TestEnvironment environment;
    const QString disk = environment.Folder() + QStringLiteral("disk");
    QVERIFY(QDir().mkpath(disk));
    if (!Run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=1m"),
                                       QStringLiteral("tmpfs"), disk}))
        QSKIP("mounting a tmpfs failed here");
    const auto unmount = qScopeGuard([&] { Run(QStringLiteral("umount"), {disk}); });

    const QString path = environment.WriteFile(QStringLiteral("disk/Big.java"), OldBytes);
    if (hardLinked)
        QVERIFY(!HardLink(path, QStringLiteral("Second.java")).isEmpty());
    const QStringList entries = FolderEntries(disk);
    DocumentFormat format;
    const modAPI::WriteOutcome outcome = WriteDocument(path, LargeText(2 * 1024 * 1024), format);
    QCOMPARE(Report(outcome), ErrorReport(ENOSPC));
    QCOMPARE(environment.ReadFile(path), OldBytes);
    QCOMPARE(FolderEntries(disk), entries);
    if (hardLinked)
        QCOMPARE(environment.ReadFile(disk + QStringLiteral("/Second.java")), OldBytes);
}

void tst_DocumentSaving::immutable_folder_keeps_old_file()
{
    TestEnvironment environment;
    const QString folder = environment.Folder() + QStringLiteral("locked");
    const QString path = environment.WriteFile(QStringLiteral("locked/Hello.java"), OldBytes);
    if (!Run(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}))
        QSKIP("chattr +i is not supported here (not root, or the file system has no immutable flag)");
    const auto undo = qScopeGuard([&] { Run(QStringLiteral("chattr"), {QStringLiteral("-i"), folder}); });

    DocumentFormat format{DocumentFormat::Encoding::Latin1, DocumentFormat::LineBreak::CrLf};
    const modAPI::WriteOutcome outcome = WriteDocument(path, QString::fromUtf8("\xe2\x82\xac"), format);
    QVERIFY(!outcome.ok);
    QVERIFY(outcome.errorNumber != 0);
    QVERIFY(!outcome.description.isEmpty());
    QCOMPARE(format, (DocumentFormat{DocumentFormat::Encoding::Latin1, DocumentFormat::LineBreak::CrLf})); // a failed save changes nothing
    QCOMPARE(environment.ReadFile(path), OldBytes);
    QCOMPARE(FolderEntries(folder), QStringList{QStringLiteral("Hello.java")});
}

void tst_DocumentSaving::failing_disk_keeps_old_file_data()
{
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<bool>("hardLinked");
    QTest::newRow("sync_fails") << QStringList{"KORVEL_FAIL_SYNC"} << false;
    QTest::newRow("write_fails") << QStringList{"KORVEL_FAIL_WRITE"} << false;
    QTest::newRow("sync_fails_on_hard_linked_file") << QStringList{"KORVEL_FAIL_SYNC"} << true;
    QTest::newRow("write_fails_on_hard_linked_file") << QStringList{"KORVEL_FAIL_WRITE"} << true;
    // Without a fault the same child saves, so the failures above come from the disk.
    QTest::newRow("healthy_disk_saves") << QStringList{} << false;
    QTest::newRow("healthy_disk_saves_hard_linked_file") << QStringList{} << true;
}

void tst_DocumentSaving::failing_disk_keeps_old_file()
{
    QFETCH(QStringList, faults);
    QFETCH(bool, hardLinked);
    TestEnvironment environment;
    const QString path = environment.WriteFile(QStringLiteral("Hello.java"), OldBytes);
    const QString second = hardLinked ? HardLink(path, QStringLiteral("Second.java")) : path;
    QVERIFY(!second.isEmpty());
    const QStringList entries = FolderEntries(environment.Folder());

    QProcess child;
    child.setProcessEnvironment(WithFaults(faults));
    QVERIFY(RunChild(child, {QStringLiteral("--write-document"), path}));
    const QString report = QString::fromLocal8Bit(child.readAllStandardOutput());
    QCOMPARE(FolderEntries(environment.Folder()), entries);
    if (faults.isEmpty()) {
        QCOMPARE(report, QStringLiteral("saved"));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(environment.ReadFile(path), NewBytes);
        QCOMPARE(environment.ReadFile(second), NewBytes);
        return;
    }
    QCOMPARE(child.exitCode(), 1);
    QCOMPARE(report, ErrorReport(EIO));
    QCOMPARE(environment.ReadFile(path), OldBytes);
    QCOMPARE(environment.ReadFile(second), OldBytes);
}

void tst_DocumentSaving::file_size_limit_fails_the_save_data()
{
    BothKindsOfSave();
}

void tst_DocumentSaving::file_size_limit_fails_the_save()
{
    QFETCH(bool, hardLinked);
    TestEnvironment environment;
    const QString path = environment.WriteFile(QStringLiteral("Hello.java"), OldBytes);
    const QString second = hardLinked ? HardLink(path, QStringLiteral("Second.java")) : path;
    QVERIFY(!second.isEmpty());
    const QStringList entries = FolderEntries(environment.Folder());

    // The shell's limit counts blocks of 512 bytes: 16 KiB, far below the 100000 characters.
    QProcess child;
    QVERIFY(RunChild(child,
                     {QStringLiteral("-c"), QStringLiteral("ulimit -f 32 && exec \"$0\" --write-document \"$1\" 100000"),
                      QCoreApplication::applicationFilePath(), path},
                     QStringLiteral("/bin/sh")));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit); // not killed by SIGXFSZ
    QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()), ErrorReport(EFBIG));
    QCOMPARE(child.exitCode(), 1);
    QCOMPARE(environment.ReadFile(path), OldBytes);
    QCOMPARE(environment.ReadFile(second), OldBytes);
    QCOMPARE(FolderEntries(environment.Folder()), entries);
}

void tst_DocumentSaving::killed_save_leaves_no_temporary_after_the_next()
{
    TestEnvironment environment;
    const QString path = environment.WriteFile(QStringLiteral("Hello.java"), OldBytes);
    // Names of the same shape that are not ours stay: the user's own files without our mark.
    environment.WriteFile(QStringLiteral("Hello.java.backup"), "mine\n");
    environment.WriteFile(QStringLiteral("Hello.java.Ab12Cd"), "mine too\n");

    QProcess child;
    child.setProcessEnvironment(WithFaults({QStringLiteral("KORVEL_KILL_AT_RENAME")}));
    QVERIFY(RunChild(child, {QStringLiteral("--write-document"), path}));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(environment.ReadFile(path), OldBytes);
    const QStringList left = FolderEntries(environment.Folder());
    QCOMPARE(left.size(), 4); // the killed save's temporary beside the file
    QString temporary;
    for (const QString &entry : left) {
        if (!QStringList{"Hello.java", "Hello.java.backup", "Hello.java.Ab12Cd"}.contains(entry))
            temporary = entry;
    }
    QVERIFY(temporary.contains(QRegularExpression(QStringLiteral("^Hello\\.java\\.[A-Za-z0-9]{6}$"))));
    // Our mark on a name that is not this file's temporary does not make it one.
    QVERIFY(QFile::copy(environment.Folder() + temporary, environment.Folder() + QStringLiteral("Other.java.Zz9Zz9")));
    QCOMPARE(::setxattr(QFile::encodeName(environment.Folder() + QStringLiteral("Other.java.Zz9Zz9")).constData(),
                        "user.korvel.saving", "Hello.java", 10, 0), 0);

    DocumentFormat format;
    QVERIFY(WriteDocument(path, NewText, format).ok);
    QCOMPARE(environment.ReadFile(path), NewBytes);
    QCOMPARE(FolderEntries(environment.Folder()),
             QStringList({"Hello.java", "Hello.java.Ab12Cd", "Hello.java.backup", "Other.java.Zz9Zz9"}));
    QCOMPARE(environment.ReadFile(environment.Folder() + QStringLiteral("Hello.java.backup")), QByteArray("mine\n"));
}

// Killed halfway through writing a hard-linked file in place: every name holds new text at
// the head and old at the tail. The file names the backup of its old bytes until a save
// makes it whole, and that save clears the backup away.
void tst_DocumentSaving::killed_in_place_save_names_its_backup()
{
    TestEnvironment environment;
    const QByteArray old = QByteArray("old line\n").repeated(500);
    const QString path = environment.WriteFile(QStringLiteral("Hello.java"), old);
    const QString second = HardLink(path, QStringLiteral("Second.java"));
    const QString link = environment.Folder() + QStringLiteral("Link.java");
    QVERIFY(QFile::link(path, link));

    QProcess child;
    child.setProcessEnvironment(WithFaults({QStringLiteral("KORVEL_KILL_IN_LINKED_WRITE")}));
    QVERIFY(RunChild(child, {QStringLiteral("--write-document"), path, QStringLiteral("4000")}));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QByteArray mix = environment.ReadFile(second);
    QVERIFY(mix.startsWith("xxx") && mix.endsWith("old line\n"));
    QCOMPARE(environment.ReadFile(path), mix);

    const QString backup = modAPI::InterruptedSaveBackup(path);
    QVERIFY(QFileInfo(backup).fileName().contains(QRegularExpression(QStringLiteral("^Hello\\.java\\.[A-Za-z0-9]{6}$"))));
    QCOMPARE(environment.ReadFile(backup), old);
    QCOMPARE(modAPI::InterruptedSaveBackup(second), backup);
    QCOMPARE(modAPI::InterruptedSaveBackup(link), backup);
    // A failed save does not make it whole: the backup stays named.
    DocumentFormat format;
    QVERIFY(!WriteDocument(environment.Folder() + QStringLiteral("missing/Hello.java"), NewText, format).ok);
    QCOMPARE(modAPI::InterruptedSaveBackup(path), backup);

    QVERIFY(WriteDocument(second, NewText, format).ok);
    QCOMPARE(environment.ReadFile(path), NewBytes);
    QVERIFY(modAPI::InterruptedSaveBackup(path).isEmpty());
    QCOMPARE(FolderEntries(environment.Folder()), QStringList({"Hello.java", "Link.java", "Second.java"}));
}

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--write-document") == 0)
        return WriteDocumentChild(argv[2], argc >= 4 ? argv[3] : nullptr);
    QCoreApplication application(argc, argv);
    tst_DocumentSaving test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DocumentSaving.moc"
