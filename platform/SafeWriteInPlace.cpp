#include "platform/SafeWriteInPlace.h"

#include "platform/FileDescriptor.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace modAPI {

namespace {

// Makes the file hold exactly bytes, on the disk and not only in its cache.
bool WriteWhole(int descriptor, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::pwrite(descriptor, bytes.constData() + done, bytes.size() - done, done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            if (count == 0)
                errno = EIO;
            return false;
        }
        done += count;
    }
    return ::ftruncate(descriptor, bytes.size()) == 0 && ::fdatasync(descriptor) == 0;
}

bool ReadWhole(int descriptor, QByteArray &bytes)
{
    bytes.clear();
    char chunk[65536];
    for (;;) {
        const ssize_t count = ::pread(descriptor, chunk, sizeof chunk, bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            return true;
        bytes.append(chunk, count);
    }
}

} // namespace

WriteOutcome WriteInPlace(const QString &path, const QByteArray &bytes)
{
    const QByteArray name = QFile::encodeName(path);
    const FileDescriptor file(::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (file.Handle() < 0 || ::fstat(file.Handle(), &status) != 0)
        return FailedWrite(errno);
    if (!S_ISREG(status.st_mode))
        return FailedWrite(EINVAL);
    QByteArray old;
    if (!ReadWhole(file.Handle(), old))
        return FailedWrite(errno);

    QByteArray backupName = name + ".XXXXXX";
    const FileDescriptor backup(::mkostemp(backupName.data(), O_CLOEXEC));
    if (backup.Handle() < 0)
        return FailedWrite(errno);
    QByteArray copy;
    errno = 0;
    if (!WriteWhole(backup.Handle(), old) || !ReadWhole(backup.Handle(), copy) || copy != old) {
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
    if (!WriteWhole(file.Handle(), bytes)) {
        WriteOutcome outcome = FailedWrite(errno);
        const bool restored = WriteWhole(file.Handle(), old);
        restoreMode();
        if (restored)
            ::unlink(backupName.constData());
        else
            outcome.description += QStringLiteral(" (the old text is kept in ") + QFile::decodeName(backupName) + QLatin1Char(')');
        return outcome;
    }
    restoreMode();
    ::unlink(backupName.constData());
    return {};
}

} // namespace modAPI
