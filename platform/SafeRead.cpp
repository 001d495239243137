#include "platform/SafeRead.h"

#include "platform/FileDescriptor.h"

#include <QFile>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace modAPI {

ReadOutcome ReadRegularFile(const QString &path, qint64 limit)
{
    using Status = ReadOutcome::Status;
    if (path.isEmpty())
        return {Status::CannotOpen, {}};
    // O_NONBLOCK keeps the open itself from waiting for a FIFO's writer or a device.
    const FileDescriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Handle() < 0)
        return {Status::CannotOpen, {}};
    struct stat status {};
    if (::fstat(file.Handle(), &status) != 0 || !S_ISREG(status.st_mode))
        return {Status::CannotOpen, {}};
    if (status.st_size > limit)
        return {Status::TooLarge, {}};

    // Read up to one byte past the limit, so a file that grew since fstat is still caught.
    QByteArray bytes(status.st_size + 1, Qt::Uninitialized);
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > limit)
                break;
            // Grows by doubling, never past one byte over the limit (which may be the largest
            // qint64: no limit).
            bytes.resize(std::min(limit, filled * 2 - 1) + 1);
        }
        const ssize_t count = ::read(file.Handle(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return {Status::CannotOpen, {}};
        if (count == 0)
            break;
        filled += count;
    }
    if (filled > limit)
        return {Status::TooLarge, {}};
    bytes.truncate(filled);
    return {Status::Read, bytes};
}

} // namespace modAPI
