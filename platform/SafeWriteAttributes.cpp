#include "platform/SafeWriteAttributes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>

#include <cerrno>
#include <sys/xattr.h>
#include <unistd.h>

namespace modAPI {

namespace {

constexpr char SaveMark[] = "user.korvel.saving";
constexpr char AccessAcl[] = "system.posix_acl_access";

QByteArray NameOf(const QString &path)
{
    return QFile::encodeName(path);
}

// The attributes a replaced file keeps; our mark never travels.
bool Kept(const QByteArray &attribute)
{
    return (attribute.startsWith("user.") && attribute != SaveMark) || attribute == AccessAcl;
}

// Reads a list or value whose size the call reports when given no room; empty when there is
// none or it cannot be read.
template <typename Call>
QByteArray ReadSized(Call call)
{
    for (;;) {
        const ssize_t size = call(nullptr, 0);
        if (size <= 0)
            return QByteArray();
        QByteArray bytes(size, Qt::Uninitialized);
        const ssize_t filled = call(bytes.data(), bytes.size());
        if (filled >= 0) {
            bytes.truncate(filled);
            return bytes;
        }
        if (errno != ERANGE) // it grew between the two calls: ask again
            return QByteArray();
    }
}

QList<QByteArray> KeptAttributes(const QByteArray &list)
{
    QList<QByteArray> names;
    for (const QByteArray &name : list.split('\0')) {
        if (Kept(name))
            names.append(name);
    }
    return names;
}

} // namespace

void CopyFileAttributes(const QString &oldPath, const struct stat &old, int descriptor)
{
    // Only a privileged user can hand the file back to another owner; otherwise it stays ours.
    [[maybe_unused]] const int owned = ::fchown(descriptor, old.st_uid, old.st_gid);
    ::fchmod(descriptor, old.st_mode & 07777);

    const QByteArray oldName = NameOf(oldPath);
    const QList<QByteArray> oldAttributes = KeptAttributes(
        ReadSized([&](char *list, size_t size) { return ::llistxattr(oldName.constData(), list, size); }));
    // A default ACL of the folder gives the new file an ACL the old one may not have had.
    for (const QByteArray &name : KeptAttributes(ReadSized([&](char *list, size_t size) { return ::flistxattr(descriptor, list, size); }))) {
        if (!oldAttributes.contains(name))
            ::fremovexattr(descriptor, name.constData());
    }
    for (const QByteArray &name : oldAttributes) {
        const QByteArray value = ReadSized(
            [&](char *bytes, size_t room) { return ::lgetxattr(oldName.constData(), name.constData(), bytes, room); });
        ::fsetxattr(descriptor, name.constData(), value.constData(), value.size(), 0);
    }
}

void MarkTemporary(int descriptor, const QString &finalPath)
{
    const QByteArray name = NameOf(QFileInfo(finalPath).fileName());
    ::fsetxattr(descriptor, SaveMark, name.constData(), name.size(), 0);
}

void UnmarkSaved(const QString &path)
{
    ::removexattr(NameOf(path).constData(), SaveMark);
}

void RemoveStaleTemporaries(const QString &path)
{
    const QFileInfo file(path);
    const QByteArray mark = NameOf(file.fileName());
    const QRegularExpression temporaryName(QStringLiteral("^") + QRegularExpression::escape(file.fileName())
                                           + QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QDir folder = file.absoluteDir();
    for (const QString &entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort)) {
        if (!temporaryName.match(entry).hasMatch())
            continue;
        const QByteArray candidate = NameOf(folder.filePath(entry));
        struct stat status {};
        if (::lstat(candidate.constData(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
            continue;
        const QByteArray owner = ReadSized([&](char *bytes, size_t room) { return ::lgetxattr(candidate.constData(), SaveMark, bytes, room); });
        if (owner == mark)
            ::unlink(candidate.constData());
    }
}

} // namespace modAPI
