#include "platform/SafeWrite.h"

#include "platform/SafeWriteAttributes.h"
#include "platform/SafeWriteInPlace.h"
#include "platform/SafeWriteTarget.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace modAPI {

namespace {

WriteOutcome Replace(const QString &target, const QByteArray &bytes, const struct stat *old)
{
    QSaveFile file(target);
    file.setDirectWriteFallback(false);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return FailedWrite(errno);
    MarkTemporary(file.handle(), target);

    // QSaveFile has been seen to accept a short write and an unsynced file, so every step
    // is checked here and any shortfall abandons the temporary file.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int error = errno;
        file.cancelWriting();
        return FailedWrite(error);
    }
    // After the bytes: an unprivileged write clears setgid.
    if (old != nullptr)
        CopyFileAttributes(target, *old, file.handle());
    if (::fdatasync(file.handle()) != 0) {
        const int error = errno;
        file.cancelWriting();
        return FailedWrite(error);
    }
    errno = 0;
    if (!file.commit())
        return FailedWrite(errno);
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
    const bool existed = ::stat(QFile::encodeName(target.path).constData(), &old) == 0;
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
