#include "platform/SafeWrite.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace modAPI {

namespace {

WriteOutcome Failure(int errorNumber)
{
    if (errorNumber == 0)
        errorNumber = EIO;
    return {false, errorNumber, QString::fromLocal8Bit(std::strerror(errorNumber))};
}

QString ResolveLinks(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; info.isSymLink() && depth < 40; ++depth)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

} // namespace

WriteOutcome WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QString target = ResolveLinks(path);
    struct stat old {};
    const bool existed = ::stat(QFile::encodeName(target).constData(), &old) == 0;
    if (existed && !S_ISREG(old.st_mode))
        return {false, S_ISDIR(old.st_mode) ? EISDIR : EINVAL,
                S_ISDIR(old.st_mode) ? QString::fromLocal8Bit(std::strerror(EISDIR))
                                     : QStringLiteral("Not a regular file")};

    QSaveFile file(target);
    file.setDirectWriteFallback(false);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return Failure(errno);
    if (existed) {
        ::fchmod(file.handle(), old.st_mode & 07777);
        // Only a privileged user can hand the file back to its owner; otherwise it stays ours.
        [[maybe_unused]] const int owned = ::fchown(file.handle(), old.st_uid, old.st_gid);
    }

    // QSaveFile has been seen to accept a short write and an unsynced file, so every step
    // is checked here and any shortfall abandons the temporary file.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int error = errno;
        file.cancelWriting();
        return Failure(error);
    }
    if (::fdatasync(file.handle()) != 0) {
        const int error = errno;
        file.cancelWriting();
        return Failure(error);
    }
    errno = 0;
    if (!file.commit())
        return Failure(errno);
    return {};
}

} // namespace modAPI
