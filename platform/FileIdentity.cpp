#include "platform/FileIdentity.h"

#include "platform/PathEncoding.h"

#include <cerrno>
#include <sys/stat.h>

namespace modAPI {

namespace {

qint64 Nanoseconds(const struct timespec &time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

} // namespace

FileIdentity IdentifyFile(const QString &path)
{
    FileIdentity identity;
    struct stat status {};
    if (::stat(EncodeFileName(path).constData(), &status) != 0) {
        identity.kind = errno == ENOENT || errno == ENOTDIR ? FileIdentity::Kind::Missing : FileIdentity::Kind::Unknown;
        return identity;
    }
    identity.kind = S_ISREG(status.st_mode) ? FileIdentity::Kind::Regular : FileIdentity::Kind::Other;
    identity.size = status.st_size;
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    identity.modified = Nanoseconds(status.st_mtim);
    identity.changed = Nanoseconds(status.st_ctim);
    return identity;
}

} // namespace modAPI
