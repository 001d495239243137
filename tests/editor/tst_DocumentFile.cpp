#include "editor/DocumentFile.h"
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
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using Encoding = DocumentFormat::Encoding;
using LineBreak = DocumentFormat::LineBreak;
using Status = DocumentRead::Status;

namespace {

const QByteArray OldBytes = "old text\nsecond line\n";
const QString NewText = QStringLiteral("new text\r\nsecond line");

// Child mode: saves NewText as a new document to path and prints what the user would see.
int WriteDocumentChild(const char *path)
{
    DocumentFormat format;
    const modAPI::WriteOutcome outcome = WriteDocument(QString::fromLocal8Bit(path), NewText, format);
    const QString report = outcome.ok ? QStringLiteral("saved")
                                      : QStringLiteral("Error #") + QString::number(outcome.errorNumber) + QStringLiteral(" - ") + outcome.description;
    std::fputs(report.toLocal8Bit().constData(), stdout);
    return outcome.ok ? 0 : 1;
}

// Child mode: prints the read status of each path, one a line.
int ReadDocumentsChild(int count, char **paths)
{
    for (int index = 0; index < count; ++index) {
        const Status status = ReadDocument(QString::fromLocal8Bit(paths[index])).status;
        std::puts(status == Status::Read ? "Read" : status == Status::TooLarge ? "TooLarge" : "CannotOpen");
    }
    return 0;
}

bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

// The names in folder besides "." and "..": a save that failed must leave no temporary file.
QStringList FolderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Runs this executable in a child mode; a child that has not finished within a few
// seconds is taken as hanging and killed, so a hang fails the test instead of stalling it.
bool RunChild(QProcess &child, const QStringList &arguments)
{
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (child.waitForFinished(5000))
        return true;
    child.kill();
    child.waitForFinished();
    return false;
}

} // namespace

class tst_DocumentFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void load_then_save_data();
    void load_then_save();
    void text_as_read_data();
    void text_as_read();
    void written_bytes_data();
    void written_bytes();
    void size_limit_counts_bytes_on_disk_data();
    void size_limit_counts_bytes_on_disk();
    void special_paths_refused_at_once_data();
    void special_paths_refused_at_once();
    void unreadable_file_refused();
    void special_targets_refused_on_save_data();
    void special_targets_refused_on_save();
    void symlink_saved_through();
    void permissions_kept();
    void full_disk_keeps_old_file();
    void immutable_folder_keeps_old_file();
    void failing_disk_keeps_old_file_data();
    void failing_disk_keeps_old_file();
};

void tst_DocumentFile::load_then_save_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<LineBreak>("lineBreak");

    QByteArray binaryLf; // every byte value but CR, which an LF document cannot hold alone
    for (int value = 0; value < 256; ++value) {
        if (value != '\r')
            binaryLf.append(char(value));
    }
    binaryLf.append('\n');
    QByteArray binaryCrLf = binaryLf;
    binaryCrLf.replace("\n", "\r\n");
    const QByteArray nul("a\0b\n\0\n", 6);

    QTest::newRow("utf8_lf_unchanged") << QByteArray("one\ntwo \xc3\xa9\xe2\x82\xac\n") << QByteArray("one\ntwo \xc3\xa9\xe2\x82\xac\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("utf8_crlf_unchanged") << QByteArray("one\r\ntwo \xc3\xa9\r\n") << QByteArray("one\r\ntwo \xc3\xa9\r\n") << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("latin1_lf_unchanged") << QByteArray("caf\xe9\nna\xefve\n") << QByteArray("caf\xe9\nna\xefve\n") << Encoding::Latin1 << LineBreak::Lf;
    QTest::newRow("latin1_crlf_unchanged") << QByteArray("caf\xe9\r\nna\xefve\r\n") << QByteArray("caf\xe9\r\nna\xefve\r\n") << Encoding::Latin1 << LineBreak::CrLf;
    QTest::newRow("ascii_is_utf8") << QByteArray("plain\n") << QByteArray("plain\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("blank_last_line_kept") << QByteArray("one\ntwo\n\n") << QByteArray("one\ntwo\n\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("crlf_blank_last_line_kept") << QByteArray("one\r\n\r\n") << QByteArray("one\r\n\r\n") << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("only_a_line_break") << QByteArray("\n") << QByteArray("\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("byte_order_mark_kept") << QByteArray("\xef\xbb\xbfx\r\n") << QByteArray("\xef\xbb\xbfx\r\n") << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("binary_lf_byte_for_byte") << binaryLf << binaryLf << Encoding::Latin1 << LineBreak::Lf;
    QTest::newRow("binary_crlf_byte_for_byte") << binaryCrLf << binaryCrLf << Encoding::Latin1 << LineBreak::CrLf;
    QTest::newRow("nul_bytes_byte_for_byte") << nul << nul << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("invalid_utf8_byte_for_byte") << QByteArray("\xc3\x28 \xff\n") << QByteArray("\xc3\x28 \xff\n") << Encoding::Latin1 << LineBreak::Lf;
    QTest::newRow("overlong_utf8_is_latin1") << QByteArray("\xc0\xaf\n") << QByteArray("\xc0\xaf\n") << Encoding::Latin1 << LineBreak::Lf;
    QTest::newRow("truncated_utf8_at_end_is_latin1") << QByteArray("ab\xe2\x82") << QByteArray("ab\xe2\x82\n") << Encoding::Latin1 << LineBreak::Lf;
    QTest::newRow("no_final_break_gains_lf") << QByteArray("one\ntwo") << QByteArray("one\ntwo\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("no_final_break_gains_crlf") << QByteArray("one\r\ntwo") << QByteArray("one\r\ntwo\r\n") << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("no_break_at_all_gains_lf") << QByteArray("abc") << QByteArray("abc\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("empty_file_gains_lf") << QByteArray() << QByteArray("\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("first_break_sets_style_crlf") << QByteArray("a\r\nb\nc\n") << QByteArray("a\r\nb\r\nc\r\n") << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("first_break_sets_style_lf") << QByteArray("a\nb\r\nc\r\n") << QByteArray("a\nb\nc\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("lone_cr_first_is_lf_style") << QByteArray("a\rb\n") << QByteArray("a\nb\n") << Encoding::Utf8 << LineBreak::Lf;
}

void tst_DocumentFile::load_then_save()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);
    QFETCH(Encoding, encoding);
    QFETCH(LineBreak, lineBreak);
    TestEnvironment environment;
    const QString path = environment.WriteFile(QStringLiteral("Fixture.java"), bytes);

    const DocumentRead read = ReadDocument(path);
    QCOMPARE(read.status, Status::Read);
    QCOMPARE(read.format.encoding, encoding);
    QCOMPARE(read.format.lineBreak, lineBreak);
    DocumentFormat format = read.format;
    QVERIFY(WriteDocument(path, read.text, format).ok);
    QCOMPARE(environment.ReadFile(path), saved);
    QCOMPARE(format, read.format);

    // The saved file is well formed, so a second cycle changes nothing.
    const DocumentRead again = ReadDocument(path);
    QCOMPARE(again.text, read.text);
    QVERIFY(WriteDocument(path, again.text, format).ok);
    QCOMPARE(environment.ReadFile(path), saved);
}

void tst_DocumentFile::text_as_read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("lf_final_break_stripped") << QByteArray("one\ntwo\n") << "one\r\ntwo";
    QTest::newRow("crlf_final_break_stripped") << QByteArray("one\r\ntwo\r\n") << "one\r\ntwo";
    QTest::newRow("only_one_final_break_stripped") << QByteArray("one\ntwo\n\n") << "one\r\ntwo\r\n";
    QTest::newRow("lone_cr_becomes_crlf") << QByteArray("a\rb\n") << "a\r\nb";
    // A file mixing styles loses its final line break whatever its kind, never half of one.
    QTest::newRow("crlf_at_end_of_lf_file") << QByteArray("a\nb\r\n") << "a\r\nb";
    QTest::newRow("lf_at_end_of_crlf_file") << QByteArray("a\r\nb\n") << "a\r\nb";
    QTest::newRow("latin1_decoded_byte_for_byte") << QByteArray("caf\xe9\x80") << QString::fromUtf8("caf\xc3\xa9\xc2\x80");
    QTest::newRow("utf8_decoded") << QByteArray("\xe2\x82\xac\n") << QString::fromUtf8("\xe2\x82\xac");
    QTest::newRow("nul_kept") << QByteArray("a\0b", 3) << QString::fromLatin1("a\0b", 3);
}

void tst_DocumentFile::text_as_read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    TestEnvironment environment;
    const DocumentRead read = ReadDocument(environment.WriteFile(QStringLiteral("Fixture.txt"), bytes));
    QCOMPARE(read.status, Status::Read);
    QCOMPARE(read.text, text);
}

void tst_DocumentFile::written_bytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<LineBreak>("lineBreak");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encodingAfter");
    const QString euro = QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac");
    QTest::newRow("new_document_utf8_lf") << "abc\r\ndef" << Encoding::Utf8 << LineBreak::Lf << QByteArray("abc\ndef\n") << Encoding::Utf8;
    QTest::newRow("crlf_document_abc_is_five_bytes") << "abc" << Encoding::Utf8 << LineBreak::CrLf << QByteArray("abc\r\n") << Encoding::Utf8;
    QTest::newRow("empty_text_is_one_break") << "" << Encoding::Utf8 << LineBreak::CrLf << QByteArray("\r\n") << Encoding::Utf8;
    QTest::newRow("latin1_that_fits_stays_latin1") << QString::fromUtf8("caf\xc3\xa9") << Encoding::Latin1 << LineBreak::Lf << QByteArray("caf\xe9\n") << Encoding::Latin1;
    QTest::newRow("latin1_that_no_longer_fits_becomes_utf8") << euro << Encoding::Latin1 << LineBreak::Lf << QByteArray("caf\xc3\xa9 \xe2\x82\xac\n") << Encoding::Utf8;
    QTest::newRow("utf8_non_ascii") << euro << Encoding::Utf8 << LineBreak::CrLf << QByteArray("caf\xc3\xa9 \xe2\x82\xac\r\n") << Encoding::Utf8;
}

void tst_DocumentFile::written_bytes()
{
    QFETCH(QString, text);
    QFETCH(Encoding, encoding);
    QFETCH(LineBreak, lineBreak);
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encodingAfter);
    TestEnvironment environment;
    const QString path = environment.Folder() + QStringLiteral("Written.txt");
    DocumentFormat format{encoding, lineBreak};
    const modAPI::WriteOutcome outcome = WriteDocument(path, text, format);
    QVERIFY(outcome.ok);
    QCOMPARE(environment.ReadFile(path), bytes);
    QCOMPARE(format.encoding, encodingAfter);
    QCOMPARE(format.lineBreak, lineBreak);
}

void tst_DocumentFile::size_limit_counts_bytes_on_disk_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Status>("status");
    QTest::newRow("exactly_32000_bytes_opens") << QByteArray(32000, 'x') << Status::Read;
    QTest::newRow("32001_bytes_refused") << QByteArray(32001, 'x') << Status::TooLarge;
    // 16000 two-byte characters are 32000 bytes; the limit is on bytes, not characters.
    QTest::newRow("multibyte_characters_count_as_bytes") << QByteArray("\xc3\xa9").repeated(16000) + "x" << Status::TooLarge;
}

void tst_DocumentFile::size_limit_counts_bytes_on_disk()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Status, status);
    TestEnvironment environment;
    const DocumentRead read = ReadDocument(environment.WriteFile(QStringLiteral("Big.txt"), bytes));
    QCOMPARE(read.status, status);
    if (status == Status::Read)
        QCOMPARE(read.text.size(), bytes.size());
}

void tst_DocumentFile::special_paths_refused_at_once_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("directory") << "directory";
    QTest::newRow("vanished_path") << "vanished";
    QTest::newRow("empty_path") << "empty";
    QTest::newRow("fifo_without_writer") << "fifo";
    QTest::newRow("symlink_to_fifo") << "link-to-fifo";
    QTest::newRow("endless_device") << "/dev/zero";
    QTest::newRow("empty_device") << "/dev/null";
}

void tst_DocumentFile::special_paths_refused_at_once()
{
    QFETCH(QString, kind);
    TestEnvironment environment;
    QString path;
    if (kind == QLatin1String("directory")) {
        path = environment.Folder() + QStringLiteral("folder");
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("vanished")) {
        path = environment.WriteFile(QStringLiteral("gone.txt"), "text\n");
        QVERIFY(QFile::remove(path));
    } else if (kind == QLatin1String("fifo") || kind == QLatin1String("link-to-fifo")) {
        path = environment.Folder() + QStringLiteral("pipe");
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (kind == QLatin1String("link-to-fifo")) {
            const QString link = environment.Folder() + QStringLiteral("link");
            QVERIFY(QFile::link(path, link));
            path = link;
        }
    } else if (kind.startsWith(u'/')) {
        path = kind;
    }

    QProcess child;
    QVERIFY2(RunChild(child, {QStringLiteral("--read-documents"), path}), "refusing a special file must not wait");
    QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()), QStringLiteral("CannotOpen\n"));
}

void tst_DocumentFile::unreadable_file_refused()
{
    TestEnvironment environment;
    const QString readable = environment.WriteFile(QStringLiteral("readable.txt"), "text\n");
    const QString locked = environment.WriteFile(QStringLiteral("locked.txt"), "text\n");
    QVERIFY(QFile::setPermissions(locked, {}));
    if (!RunningAsRoot()) {
        QCOMPARE(ReadDocument(locked).status, Status::CannotOpen);
        QCOMPARE(ReadDocument(readable).status, Status::Read);
        return;
    }

    // Root reads any file, so the check runs in a child as the unprivileged user "nobody".
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        QSKIP("running as root and setpriv is missing, so no unprivileged reader can be started");
    QVERIFY(QFile::setPermissions(environment.Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                            QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    QProcess child;
    child.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                          QCoreApplication::applicationFilePath(), QStringLiteral("--read-documents"), readable, locked});
    QVERIFY(child.waitForFinished(30000));
    const QStringList statuses = QString::fromLatin1(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    if (statuses.value(0) != QLatin1String("Read"))
        QSKIP("the unprivileged child could not read even a readable file here (folders closed to other users?)");
    QCOMPARE(statuses, QStringList({"Read", "CannotOpen"}));
}

void tst_DocumentFile::special_targets_refused_on_save_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("symlink_to_fifo") << "link-to-fifo";
    QTest::newRow("directory") << "directory";
    QTest::newRow("device") << "/dev/null";
}

void tst_DocumentFile::special_targets_refused_on_save()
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

void tst_DocumentFile::symlink_saved_through()
{
    TestEnvironment environment;
    const QString target = environment.WriteFile(QStringLiteral("real/Target.java"), OldBytes);
    const QString link = environment.Folder() + QStringLiteral("Link.java");
    QVERIFY(QFile::link(QStringLiteral("real/Target.java"), link)); // relative, as users make them

    const DocumentRead read = ReadDocument(link);
    QCOMPARE(read.status, Status::Read);
    DocumentFormat format = read.format;
    QVERIFY(WriteDocument(link, NewText, format).ok);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(environment.ReadFile(target), QByteArray("new text\nsecond line\n"));
}

void tst_DocumentFile::permissions_kept()
{
    TestEnvironment environment;
    const QString path = environment.WriteFile(QStringLiteral("run.sh"), OldBytes);
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0750), 0);
    DocumentFormat format;
    QVERIFY(WriteDocument(path, NewText, format).ok);
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0750));
    QCOMPARE(environment.ReadFile(path), QByteArray("new text\nsecond line\n"));
}

void tst_DocumentFile::full_disk_keeps_old_file()
{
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
    const QString text = QString(79, u'x').append(QStringLiteral("\r\n")).repeated(2 * 1024 * 1024 / 80);
    DocumentFormat format;
    const modAPI::WriteOutcome outcome = WriteDocument(path, text, format);
    QVERIFY(!outcome.ok);
    QCOMPARE(outcome.errorNumber, ENOSPC);
    QCOMPARE(environment.ReadFile(path), OldBytes);
    QCOMPARE(FolderEntries(disk), QStringList{QStringLiteral("Big.java")});
}

void tst_DocumentFile::immutable_folder_keeps_old_file()
{
    TestEnvironment environment;
    const QString folder = environment.Folder() + QStringLiteral("locked");
    const QString path = environment.WriteFile(QStringLiteral("locked/Hello.java"), OldBytes);
    if (!Run(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}))
        QSKIP("chattr +i is not supported here (not root, or the file system has no immutable flag)");
    const auto undo = qScopeGuard([&] { Run(QStringLiteral("chattr"), {QStringLiteral("-i"), folder}); });

    DocumentFormat format{Encoding::Latin1, LineBreak::CrLf};
    const modAPI::WriteOutcome outcome = WriteDocument(path, QString::fromUtf8("\xe2\x82\xac"), format);
    QVERIFY(!outcome.ok);
    QVERIFY(outcome.errorNumber != 0);
    QVERIFY(!outcome.description.isEmpty());
    QCOMPARE(format, (DocumentFormat{Encoding::Latin1, LineBreak::CrLf})); // a failed save changes nothing
    QCOMPARE(environment.ReadFile(path), OldBytes);
    QCOMPARE(FolderEntries(folder), QStringList{QStringLiteral("Hello.java")});
}

void tst_DocumentFile::failing_disk_keeps_old_file_data()
{
    QTest::addColumn<bool>("preload");
    QTest::addColumn<bool>("failWrite");
    QTest::newRow("sync_fails") << true << false;
    QTest::newRow("write_fails") << true << true;
    // Without the fault the same child saves, so the failures above come from the disk.
    QTest::newRow("healthy_disk_saves") << false << false;
}

void tst_DocumentFile::failing_disk_keeps_old_file()
{
    QFETCH(bool, preload);
    QFETCH(bool, failWrite);
    TestEnvironment environment;
    const QString path = environment.WriteFile(QStringLiteral("Hello.java"), OldBytes);

    QProcess child;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    if (preload)
        variables.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KORVEL_FAULT_INJECTION));
    if (failWrite)
        variables.insert(QStringLiteral("KORVEL_FAIL_WRITE"), QStringLiteral("1"));
    child.setProcessEnvironment(variables);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write-document"), path});
    QVERIFY(child.waitForFinished(30000));
    const QString report = QString::fromLocal8Bit(child.readAllStandardOutput());

    if (!preload) {
        QCOMPARE(report, QStringLiteral("saved"));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(environment.ReadFile(path), QByteArray("new text\nsecond line\n"));
        return;
    }
    QCOMPARE(child.exitCode(), 1);
    QCOMPARE(report, QStringLiteral("Error #") + QString::number(EIO) + QStringLiteral(" - ") + QString::fromLocal8Bit(std::strerror(EIO)));
    QCOMPARE(environment.ReadFile(path), OldBytes);
    QCOMPARE(FolderEntries(environment.Folder()), QStringList{QStringLiteral("Hello.java")});
}

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--write-document") == 0)
        return WriteDocumentChild(argv[2]);
    if (argc >= 3 && std::strcmp(argv[1], "--read-documents") == 0)
        return ReadDocumentsChild(argc - 2, argv + 2);
    QCoreApplication application(argc, argv);
    tst_DocumentFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_DocumentFile.moc"
