#include "platform/WholeFile.h"

#include <cerrno>
#include <unistd.h>

namespace modAPI {

bool WriteWholeFile(int descriptor, const QByteArray &bytes)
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

bool ReadWholeFile(int descriptor, QByteArray &bytes, qint64 limit)
{
    bytes.clear();
    char chunk[65536];
    while (bytes.size() <= limit) {
        const qint64 left = limit - bytes.size(); // one more than this is read
        const qint64 room = left >= qint64(sizeof chunk) ? qint64(sizeof chunk) : left + 1;
        const ssize_t count = ::pread(descriptor, chunk, room, bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            break;
        bytes.append(chunk, count);
    }
    return true;
}

} // namespace modAPI
