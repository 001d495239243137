#include "platform/ProcessRunner.h"

#include "platform/modAPI.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool IsExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

ProcessRunner::ProcessRunner() : environment(QProcessEnvironment::InheritFromParent) {}

ProcessRunner::ProcessRunner(const QProcessEnvironment &environment) : environment(environment) {}

QString ProcessRunner::Locate(const QString &program) const
{
    if (program.contains(QLatin1Char('/')))
        return IsExecutableFile(program) ? program : QString();
    if (program.isEmpty())
        return QString();
    const QString path = environment.inheritsFromParent() ? QString::fromLocal8Bit(qgetenv("PATH"))
                                                          : environment.value(QStringLiteral("PATH"));
    // Empty and relative entries would mean the current folder: skipped.
    for (const QString &folder : path.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        if (!QDir::isAbsolutePath(folder))
            continue;
        const QString candidate = folder + QLatin1Char('/') + program;
        if (IsExecutableFile(candidate))
            return candidate;
    }
    return QString();
}

void ProcessRunner::Prepare(QProcess &process, const QString &path, const QStringList &arguments) const
{
    process.setProgram(path);
    process.setArguments(arguments);
    if (!environment.inheritsFromParent())
        process.setProcessEnvironment(environment);
}

bool ProcessRunner::Start(QProcess &process, const QString &program, const QStringList &arguments) const
{
    const QString path = Locate(program);
    if (path.isEmpty())
        return false;
    Prepare(process, path, arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QIODevice::ReadOnly);
    return process.waitForStarted();
}

bool ProcessRunner::StartConversation(QProcess &process, const QString &program, const QStringList &arguments) const
{
    const QString path = Locate(program);
    if (path.isEmpty())
        return false;
    Prepare(process, path, arguments);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QIODevice::ReadWrite);
    return process.waitForStarted();
}

ProcessRunner::Detached ProcessRunner::StartDetached(const QString &program, const QStringList &arguments,
                                                     const QString &folder) const
{
    Detached result;
    const QString path = Locate(program);
    if (path.isEmpty()) {
        const QFileInfo info(program);
        result.error = program.contains(QLatin1Char('/')) && info.exists() ? EACCES : ENOENT;
        result.description = modAPI::ErrorDescription(result.error);
        return result;
    }
    QProcess process;
    Prepare(process, path, arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setWorkingDirectory(folder);
    if (!process.startDetached(&result.processId)) {
        result.processId = 0;
        result.error = ENOEXEC;
        result.description = process.errorString();
    }
    return result;
}

int ProcessRunner::PipeError()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return errno;
    ::close(ends[0]);
    ::close(ends[1]);
    return 0;
}
