#include "platform/ProcessIdentity.h"

#include <QFile>

#include <cerrno>
#include <signal.h>
#include <unistd.h>

namespace modAPI {

namespace {

QByteArray ReadSmallFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(4096) : QByteArray();
}

QString BootId()
{
    return QString::fromLatin1(ReadSmallFile(QStringLiteral("/proc/sys/kernel/random/boot_id")).trimmed());
}

struct ProcessStatus {
    bool found = false;
    char state = 0;
    quint64 started = 0;
};

// /proc/<pid>/stat: the name in parentheses may hold blanks and parentheses itself, so the
// fields are counted from the last ')': state is the third field, the start time the 22nd.
ProcessStatus StatusOf(qint64 pid)
{
    const QByteArray stat = ReadSmallFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return {};
    const QList<QByteArray> fields = stat.mid(close + 1).simplified().split(' ');
    if (fields.size() < 20 || fields.at(0).isEmpty())
        return {};
    bool number = false;
    const quint64 started = fields.at(19).toULongLong(&number);
    return number ? ProcessStatus{true, fields.at(0).at(0), started} : ProcessStatus{};
}

} // namespace

ProcessIdentity CurrentProcess()
{
    static const ProcessIdentity current = [] {
        const qint64 pid = ::getpid();
        return ProcessIdentity{pid, StatusOf(pid).started, BootId()};
    }();
    return current;
}

bool IsRunning(const ProcessIdentity &process)
{
    if (process.pid <= 0)
        return false;
    const ProcessStatus status = StatusOf(process.pid);
    if (!status.found)
        return ::kill(static_cast<pid_t>(process.pid), 0) == 0 || errno == EPERM;
    if (status.state == 'Z' || status.state == 'X')
        return false;
    return status.started == process.started && BootId() == process.boot;
}

} // namespace modAPI
