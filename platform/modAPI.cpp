#include "platform/modAPI.h"

#include "platform/PathEncoding.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace modAPI {

namespace {

QString WithTrailingSeparator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString TempFolderPath()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return QString::fromLocal8Bit(runtime) + QStringLiteral("/korvel");
    return QDir::tempPath() + QStringLiteral("/korvel-") + QString::number(::getuid());
}

QString StateFolderPath()
{
    // A relative XDG_STATE_HOME is invalid and ignored.
    const QString state = QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME"));
    const QString base = QDir::isAbsolutePath(state) ? state : QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/korvel");
}

// Makes folder and each missing parent with mode 0700; false when one cannot be made.
bool MakePrivatePath(const QString &folder)
{
    const QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path;
    for (const QString &part : parts) {
        path += QLatin1Char('/') + part;
        if (::mkdir(EncodeFileName(path).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

// A folder another user could read, write or swap out is never used for our files: one that
// was ever open to others may already hold their files, so it is refused, not tightened.
bool IsPrivateFolder(const QByteArray &path)
{
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// The path with every link resolved, by realpath() rather than QFileInfo, which would take
// a name that is not UTF-8 for another; "" when it names nothing.
QString Resolved(const QString &path)
{
    char resolved[PATH_MAX];
    return ::realpath(EncodeFileName(path).constData(), resolved) ? DecodeFileName(resolved) : QString();
}

} // namespace

QString HomeFolder()
{
    return WithTrailingSeparator(QDir::homePath());
}

QString CanonicalPath(const QString &path)
{
    if (!QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    const QString canonical = Resolved(path);
    if (!canonical.isEmpty())
        return canonical;
    // A missing file (or a dangling link) keeps its own name in its folder's canonical path.
    const QString cleaned = QDir::cleanPath(path);
    const qsizetype cut = cleaned.lastIndexOf(QLatin1Char('/'));
    if (cut <= 0)
        return cleaned;
    const QString folder = Resolved(cleaned.left(cut));
    return folder.isEmpty() ? cleaned : QDir(folder).filePath(cleaned.mid(cut + 1));
}

bool SamePath(const QString &first, const QString &second)
{
    return first == second || CanonicalPath(first) == CanonicalPath(second);
}

QString PerUserTempFolder(bool create)
{
    const QString folder = TempFolderPath();
    const QByteArray native = EncodeFileName(folder);
    if (create && ::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    return IsPrivateFolder(native) ? folder + QLatin1Char('/') : QString();
}

void RemovePerUserTempFolderIfEmpty()
{
    const QByteArray native = EncodeFileName(TempFolderPath());
    if (IsPrivateFolder(native))
        ::rmdir(native.constData()); // fails, harmlessly, while the folder holds anything
}

QString PerUserStateFolder(bool create)
{
    const QString folder = StateFolderPath();
    if (create && !MakePrivatePath(folder))
        return QString();
    return IsPrivateFolder(EncodeFileName(folder)) ? folder + QLatin1Char('/') : QString();
}

bool IsUsersFolder(const QString &path)
{
    struct stat info {};
    return ::stat(EncodeFileName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid();
}

void PrependToSearchPath(const QString &folder)
{
    // PATH belongs to the process, and so does the record of the folder put on it.
    static QString added;
    const QChar separator = QDir::listSeparator();
    const QStringList old = QString::fromLocal8Bit(qgetenv("PATH")).split(separator, Qt::SkipEmptyParts);
    QStringList entries{folder};
    for (const QString &entry : old) {
        if (!entries.contains(entry) && entry != added)
            entries.append(entry);
    }
    if (folder != added)
        added = old.contains(folder) ? QString() : folder;
    qputenv("PATH", entries.join(separator).toLocal8Bit());
}

bool NameTaken(const QString &path)
{
    struct stat info {};
    return ::lstat(EncodeFileName(path).constData(), &info) == 0;
}

bool OpenRegularFile(QFile &file, const QString &path)
{
    // O_NONBLOCK keeps the open from waiting for a FIFO's writer; it is cleared for reading.
    const int descriptor = ::open(EncodeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)
        || ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0
        || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    return true;
}

QString WorkingFolder()
{
    QByteArray folder(PATH_MAX, Qt::Uninitialized);
    if (::getcwd(folder.data(), folder.size()) == nullptr)
        return QString();
    return DecodeFileName(QByteArrayView(folder.constData()));
}

bool ChangeWorkingFolder(const QString &folder, int *error)
{
    const int result = folder.isEmpty() ? ENOENT : ::chdir(EncodeFileName(folder).constData()) == 0 ? 0 : errno;
    if (error)
        *error = result;
    return result == 0;
}

QString ErrorDescription(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace modAPI
