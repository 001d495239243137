#include "platform/SafeWriteAttributes.h"

#include "platform/PathEncoding.h"

#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace modAPI {

namespace {

constexpr char SaveMark[] = "user.korvel.saving";
constexpr char RewriteMark[] = "user.korvel.rewriting";
constexpr char AccessAcl[] = "system.posix_acl_access";

QByteArray NameOf(const QString &path)
{
    return EncodeFileName(path);
}

// The attributes a replaced file keeps; our mark never travels.
bool Kept(const QByteArray &attribute)
{
    return (attribute.startsWith("user.") && attribute != SaveMark && attribute != RewriteMark) || attribute == AccessAcl;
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

// A file named path + "." + six letters or digits, owned by this user, that carries our mark
// for path.
bool IsTemporaryOf(const QString &candidate, const QString &path)
{
    const QString fileName = QFileInfo(path).fileName();
    const QString candidateName = QFileInfo(candidate).fileName();
    if (candidateName.size() != fileName.size() + 7 || !candidateName.startsWith(fileName + QLatin1Char('.')))
        return false;
    for (const QChar character : QStringView(candidateName).right(6)) {
        if (character.unicode() > 0x7f || !character.isLetterOrNumber())
            return false;
    }
    const QByteArray name = NameOf(candidate);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
        return false;
    return ReadSized([&](char *bytes, size_t room) { return ::lgetxattr(name.constData(), SaveMark, bytes, room); })
        == NameOf(fileName);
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

void MarkRewriting(int descriptor, const QString &backup, const QByteArray &newHash)
{
    const QByteArray value = newHash.toHex() + ' ' + NameOf(backup);
    ::fsetxattr(descriptor, RewriteMark, value.constData(), value.size(), 0);
}

void UnmarkRewriting(int descriptor)
{
    ::fremovexattr(descriptor, RewriteMark);
}

QString RewritingBackup(const QString &path, QByteArray *newHash)
{
    const QByteArray name = NameOf(path);
    const QByteArray value = ReadSized([&](char *bytes, size_t room) { return ::lgetxattr(name.constData(), RewriteMark, bytes, room); });
    const qsizetype space = value.indexOf(' ');
    if (space < 0)
        return QString();
    const QString backup = DecodeFileName(value.mid(space + 1));
    // The backup is a temporary of ours for a name of this very file, which may be another of
    // its hard links.
    const QString savedName = TemporaryFor(backup);
    struct stat saved {};
    struct stat file {};
    if (!IsTemporaryOf(backup, savedName) || ::stat(NameOf(savedName).constData(), &saved) != 0
        || ::stat(name.constData(), &file) != 0 || saved.st_dev != file.st_dev || saved.st_ino != file.st_ino)
        return QString();
    *newHash = QByteArray::fromHex(value.left(space));
    return backup;
}

QString TemporaryFor(const QString &temporary)
{
    return temporary.chopped(std::min<qsizetype>(temporary.size(), 7)); // "." and six letters or digits
}

void RemoveStaleTemporaries(const QString &path)
{
    // Listed by readdir(): QDir leaves out every name that is not UTF-8, and so the
    // temporaries of a file whose name is not.
    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
    DIR *listing = ::opendir(NameOf(folder.isEmpty() ? QStringLiteral(".") : folder).constData());
    if (listing == nullptr)
        return;
    while (const dirent *entry = ::readdir(listing)) {
        const QString candidate = folder + DecodeFileName(entry->d_name);
        if (IsTemporaryOf(candidate, path))
            ::unlink(NameOf(candidate).constData());
    }
    ::closedir(listing);
}

} // namespace modAPI
