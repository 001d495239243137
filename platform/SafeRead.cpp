#include "platform/SafeRead.h"

#include "platform/FileDescriptor.h"
#include "platform/PathEncoding.h"

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace modAPI {

std::unique_ptr<QFile> OpenRegularFile(const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    // O_NONBLOCK keeps the open itself from waiting for a FIFO's writer or a device.
    FileDescriptor descriptor(::open(EncodeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (descriptor.Handle() < 0 || ::fstat(descriptor.Handle(), &status) != 0 || !S_ISREG(status.st_mode))
        return nullptr;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(descriptor.Handle(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return nullptr;
    descriptor.Release();
    return file;
}

ReadOutcome ReadRegularFile(const QString &path, qint64 limit)
{
    using Status = ReadOutcome::Status;
    const std::unique_ptr<QFile> file = OpenRegularFile(path);
    struct stat status {};
    if (file == nullptr || ::fstat(file->handle(), &status) != 0)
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
        const ssize_t count = ::read(file->handle(), bytes.data() + filled, bytes.size() - filled);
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
