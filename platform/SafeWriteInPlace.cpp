#include "platform/SafeWriteInPlace.h"

#include "platform/FileDescriptor.h"
#include "platform/WholeFile.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace modAPI {

WriteOutcome WriteInPlace(const QString &path, const QByteArray &bytes)
{
    const QByteArray name = QFile::encodeName(path);
    const FileDescriptor file(::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (file.Handle() < 0 || ::fstat(file.Handle(), &status) != 0)
        return FailedWrite(errno);
    if (!S_ISREG(status.st_mode))
        return FailedWrite(EINVAL);
    QByteArray old;
    if (!ReadWholeFile(file.Handle(), old, std::numeric_limits<qint64>::max() - 1))
        return FailedWrite(errno);

    QByteArray backupName = name + ".XXXXXX";
    const FileDescriptor backup(::mkostemp(backupName.data(), O_CLOEXEC));
    if (backup.Handle() < 0)
        return FailedWrite(errno);
    QByteArray copy;
    errno = 0;
    if (!WriteWholeFile(backup.Handle(), old) || !ReadWholeFile(backup.Handle(), copy, old.size()) || copy != old) {
        const WriteOutcome outcome = FailedWrite(errno);
        ::unlink(backupName.constData());
        return outcome;
    }

    // An unprivileged write clears setgid; the owner may set it again.
    const auto restoreMode = [&] {
        struct stat now {};
        if (::fstat(file.Handle(), &now) == 0 && now.st_mode != status.st_mode)
            ::fchmod(file.Handle(), status.st_mode & 07777);
    };
    if (!WriteWholeFile(file.Handle(), bytes)) {
        WriteOutcome outcome = FailedWrite(errno);
        const bool restored = WriteWholeFile(file.Handle(), old);
        restoreMode();
        if (restored)
            ::unlink(backupName.constData());
        else
            outcome.description += QStringLiteral(" (the old text is kept in ") + QFile::decodeName(backupName) + QLatin1Char(')');
        return outcome;
    }
    restoreMode();
    ::unlink(backupName.constData());
    return {};
}

} // namespace modAPI
