#include "platform/SafeWrite.h"

#include "platform/FileDescriptor.h"
#include "platform/PathEncoding.h"
#include "platform/WholeFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace modAPI {

namespace {

// What keeps a new file from taking the name: 0 when nothing is there or it is a regular
// file of this user's.
int Occupied(const QByteArray &name)
{
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0)
        return errno == ENOENT ? 0 : errno;
    if (S_ISLNK(status.st_mode))
        return ELOOP;
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid() ? 0 : EEXIST;
}

} // namespace

WriteOutcome WritePrivateFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray name = EncodeFileName(path);
    if (const int error = Occupied(name))
        return FailedWrite(error);
    QByteArray temporaryName = name + ".XXXXXX";
    const FileDescriptor file(::mkostemp(temporaryName.data(), O_CLOEXEC));
    if (file.Handle() < 0)
        return FailedWrite(errno);
    errno = 0;
    int error = WriteWholeFile(file.Handle(), bytes) ? Occupied(name) : errno;
    // rename() replaces the name itself, so even a link made since the check is not followed.
    if (error == 0 && ::rename(temporaryName.constData(), name.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporaryName.constData());
        return FailedWrite(error);
    }
    return {};
}

WriteOutcome WriteNewFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray name = EncodeFileName(path);
    const FileDescriptor file(::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.Handle() < 0)
        return FailedWrite(errno);
    errno = 0;
    if (!WriteWholeFile(file.Handle(), bytes)) {
        const int error = errno;
        ::unlink(name.constData());
        return FailedWrite(error);
    }
    return {};
}

} // namespace modAPI
