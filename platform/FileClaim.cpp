#include "platform/FileClaim.h"

#include "platform/PathEncoding.h"
#include "platform/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace modAPI {

namespace {

bool SameFile(const struct stat &first, const struct stat &second)
{
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Whether path still names the file open at descriptor.
bool StillNamed(const QString &path, int descriptor)
{
    struct stat named {};
    struct stat open {};
    return ::lstat(EncodeFileName(path).constData(), &named) == 0 && ::fstat(descriptor, &open) == 0
        && SameFile(named, open);
}

} // namespace

FileClaim::FileClaim(QString claimed, Status state, int handle, qint64 bytes)
    : path(std::move(claimed)), status(state), descriptor(handle), size(bytes)
{
}

FileClaim::FileClaim(FileClaim &&other) noexcept
    : path(std::move(other.path)), status(other.status), descriptor(std::exchange(other.descriptor, -1)), size(other.size)
{
}

FileClaim &FileClaim::operator=(FileClaim &&other) noexcept
{
    if (this != &other) {
        if (descriptor >= 0)
            ::close(descriptor);
        path = std::move(other.path);
        status = other.status;
        descriptor = std::exchange(other.descriptor, -1);
        size = other.size;
    }
    return *this;
}

FileClaim::~FileClaim()
{
    if (descriptor >= 0)
        ::close(descriptor); // and with it the lock
}

FileClaim FileClaim::Take(const QString &path)
{
    // O_NONBLOCK keeps the open of a FIFO or device from waiting; O_NOFOLLOW refuses a link.
    const int handle = ::open(EncodeFileName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0) {
        switch (errno) {
        case ENOENT:
            return {path, Status::Gone};
        case ELOOP:  // a symlink
        case ENXIO:  // a socket
        case ENODEV: // a device without a driver
            return {path, Status::NotOurFile};
        default:
            return {path, Status::Unreadable};
        }
    }
    struct stat status {};
    Status state = Status::Claimed;
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
        state = Status::NotOurFile;
    else if (::flock(handle, LOCK_EX | LOCK_NB) != 0)
        state = errno == EWOULDBLOCK ? Status::Busy : Status::Unreadable;
    else if (!StillNamed(path, handle))
        state = Status::Gone; // the holder before us removed or replaced it
    if (state == Status::Claimed)
        return {path, state, handle, status.st_size};
    ::close(handle);
    return {path, state};
}

QByteArray FileClaim::Read(qint64 limit) const
{
    QByteArray bytes;
    if (status != Status::Claimed || !ReadWholeFile(descriptor, bytes, limit))
        return QByteArray();
    bytes.truncate(std::min<qint64>(bytes.size(), limit));
    return bytes;
}

bool FileClaim::Remove()
{
    if (status != Status::Claimed || !StillNamed(path, descriptor))
        return false;
    return ::unlink(EncodeFileName(path).constData()) == 0;
}

} // namespace modAPI
