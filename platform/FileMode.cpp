#include "platform/FileMode.h"

#include "platform/FileDescriptor.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace modAPI {

int PermissionBits(const QString &path)
{
    struct stat status { };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return static_cast<int>(status.st_mode & 07777);
}

bool CreateEmptyFile(const QString &path, int mode)
{
    if (path.isEmpty())
        return false;
    const FileDescriptor file(::open(QFile::encodeName(path).constData(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600));
    // The umask narrows what open gives; the bits asked for are set afterwards.
    return file.Handle() >= 0 && ::fchmod(file.Handle(), static_cast<mode_t>(mode)) == 0;
}

bool SetPermissionBits(const QString &path, int mode)
{
    return !path.isEmpty() && ::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode)) == 0;
}

} // namespace modAPI
