#include "platform/SafeWrite.h"

#include "platform/FileDescriptor.h"
#include "platform/PathEncoding.h"
#include "platform/SafeWriteAttributes.h"
#include "platform/SafeWriteInPlace.h"
#include "platform/SafeWriteTarget.h"
#include "platform/WholeFile.h"

#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace modAPI {

namespace {

// A new file "NAME.XXXXXX" beside target, made exclusively with the mode a new file gets
// (0666 less the umask); -1 with errno set when none can be made.
int CreateTemporary(const QByteArray &target, QByteArray &name)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + '.';
        for (int index = 0; index < 6; ++index)
            name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// Written beside target and renamed over it, as QSaveFile would do; QSaveFile itself would
// take a name that is not UTF-8 for another.
WriteOutcome Replace(const QString &target, const QByteArray &bytes, const struct stat *old)
{
    const QByteArray name = EncodeFileName(target);
    QByteArray temporaryName;
    {
        const FileDescriptor file(CreateTemporary(name, temporaryName));
        if (file.Handle() < 0)
            return FailedWrite(errno);
        MarkTemporary(file.Handle(), target);
        // Every write is checked to its last byte and synced, so a full disk or a failing sync
        // abandons the temporary file and leaves the old one as it was.
        errno = 0;
        if (!WriteWholeFile(file.Handle(), bytes)) {
            const int error = errno;
            ::unlink(temporaryName.constData());
            return FailedWrite(error);
        }
        // After the bytes: an unprivileged write clears setgid.
        if (old != nullptr)
            CopyFileAttributes(target, *old, file.Handle());
    } // closed before the rename, so that no watcher of the name sees a write to it
    if (::rename(temporaryName.constData(), name.constData()) != 0) {
        const int error = errno;
        ::unlink(temporaryName.constData());
        return FailedWrite(error);
    }
    UnmarkSaved(target);
    return {};
}

} // namespace

WriteOutcome FailedWrite(int errorNumber)
{
    if (errorNumber == 0)
        errorNumber = EIO;
    return {false, errorNumber, QString::fromLocal8Bit(std::strerror(errorNumber)), {}};
}

WriteOutcome WriteFileSafely(const QString &path, const QByteArray &bytes, MissingLinkTarget missing)
{
    // Past the file size limit (ulimit -f) the kernel would kill the editor with its unsaved
    // text; ignored, the write fails with EFBIG and is reported like any other failure.
    [[maybe_unused]] static const auto previous = std::signal(SIGXFSZ, SIG_IGN);

    const WriteTarget target = FollowLinks(path);
    if (target.errorNumber != 0)
        return FailedWrite(target.errorNumber);
    if (target.missing && missing == MissingLinkTarget::Refuse) {
        WriteOutcome outcome = FailedWrite(ENOENT);
        outcome.missingTarget = target.path;
        return outcome;
    }

    struct stat old {};
    const bool existed = ::stat(EncodeFileName(target.path).constData(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode))
        return S_ISDIR(old.st_mode) ? FailedWrite(EISDIR) : WriteOutcome{false, EINVAL, QStringLiteral("Not a regular file"), {}};
    // A killed in-place save through another of the file's names left its backup beside that name.
    QByteArray unused;
    const QString interrupted = existed ? RewritingBackup(target.path, &unused) : QString();
    const WriteOutcome outcome = existed && old.st_nlink > 1 ? WriteInPlace(target.path, bytes)
                                                             : Replace(target.path, bytes, existed ? &old : nullptr);
    // Only once the file is whole: the backup of a killed in-place save may be all that holds
    // its old text until then.
    if (outcome.ok) {
        RemoveStaleTemporaries(target.path);
        if (!interrupted.isEmpty())
            RemoveStaleTemporaries(TemporaryFor(interrupted));
    }
    return outcome;
}

} // namespace modAPI
