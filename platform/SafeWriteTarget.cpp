#include "platform/SafeWriteTarget.h"

#include "platform/PathEncoding.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace modAPI {

namespace {

// The kernel's own limit on links followed in one lookup.
constexpr int LargestLinkChain = 40;

} // namespace

WriteTarget FollowLinks(const QString &path)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int depth = 0; depth <= LargestLinkChain; ++depth) {
        const QByteArray name = EncodeFileName(current);
        struct stat status {};
        if (::lstat(name.constData(), &status) != 0) {
            if (errno == ENOENT)
                return {current, 0, depth > 0};
            return {QString(), errno};
        }
        if (!S_ISLNK(status.st_mode))
            return {current};
        QByteArray link(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(name.constData(), link.data(), link.size());
        if (length < 0)
            return {QString(), errno};
        link.truncate(length);
        const QString next = DecodeFileName(link);
        current = QDir::isAbsolutePath(next) ? next : QFileInfo(current).absolutePath() + QLatin1Char('/') + next;
    }
    return {QString(), ELOOP};
}

} // namespace modAPI
