#include "platform/SafeWriteInPlace.h"

#include "platform/FileDescriptor.h"
#include "platform/PathEncoding.h"
#include "platform/SafeWriteAttributes.h"
#include "platform/SafeWriteTarget.h"
#include "platform/WholeFile.h"

#include <QCryptographicHash>

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace modAPI {

namespace {

// The SHA-256 of the regular file at path, read a piece at a time; empty when it cannot be read.
QByteArray HashOf(const QString &path)
{
    const FileDescriptor file(::open(EncodeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (file.Handle() < 0 || ::fstat(file.Handle(), &status) != 0 || !S_ISREG(status.st_mode))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char chunk[65536];
    for (;;) {
        const ssize_t count = ::read(file.Handle(), chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return QByteArray();
        if (count == 0)
            return hash.result();
        hash.addData(QByteArrayView(chunk, count));
    }
}

} // namespace

WriteOutcome WriteInPlace(const QString &path, const QByteArray &bytes)
{
    const QByteArray name = EncodeFileName(path);
    const FileDescriptor file(::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (file.Handle() < 0 || ::fstat(file.Handle(), &status) != 0)
        return FailedWrite(errno);
    if (!S_ISREG(status.st_mode))
        return FailedWrite(EINVAL);
    QByteArray old;
    if (!ReadWholeFile(file.Handle(), old, std::numeric_limits<qint64>::max() - 1))
        return FailedWrite(errno);

    QByteArray backupName = name + ".XXXXXX";
    const FileDescriptor backup(::mkostemp(backupName.data(), O_CLOEXEC));
    if (backup.Handle() < 0)
        return FailedWrite(errno);
    // Marked as ours at once, so a save killed from here on leaves nothing that the next
    // complete save does not clear away.
    MarkTemporary(backup.Handle(), path);
    QByteArray copy;
    errno = 0;
    if (!WriteWholeFile(backup.Handle(), old) || !ReadWholeFile(backup.Handle(), copy, old.size()) || copy != old) {
        const WriteOutcome outcome = FailedWrite(errno);
        ::unlink(backupName.constData());
        return outcome;
    }

    // An unprivileged write clears setgid; the owner may set it again.
    const auto restoreMode = [&] {
        struct stat now {};
        if (::fstat(file.Handle(), &now) == 0 && now.st_mode != status.st_mode)
            ::fchmod(file.Handle(), status.st_mode & 07777);
    };
    // Until the new bytes are all on the disk the file names its backup: a save killed in
    // between leaves a file that says it holds a mix, and where the old text is.
    MarkRewriting(file.Handle(), DecodeFileName(backupName), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    if (!WriteWholeFile(file.Handle(), bytes)) {
        WriteOutcome outcome = FailedWrite(errno);
        const bool restored = WriteWholeFile(file.Handle(), old);
        restoreMode();
        if (restored) {
            UnmarkRewriting(file.Handle());
            ::unlink(backupName.constData());
        } else {
            outcome.description += QStringLiteral(" (the old text is kept in ") + DecodeFileName(backupName) + QLatin1Char(')');
        }
        return outcome;
    }
    restoreMode();
    UnmarkRewriting(file.Handle());
    ::unlink(backupName.constData());
    return {};
}

QString InterruptedSaveBackup(const QString &path)
{
    const WriteTarget target = FollowLinks(path);
    QByteArray newHash;
    const QString backup = target.path.isEmpty() ? QString() : RewritingBackup(target.path, &newHash);
    if (backup.isEmpty())
        return QString();
    // Killed after the last byte but before the mark went: the file is whole.
    return HashOf(target.path) == newHash ? QString() : backup;
}

} // namespace modAPI
