#pragma once

// Start-up of a program that reports nothing itself (another editor, or Korvel's own binary
// for a like-for-like comparison with them), watched from outside on an X server: ready once a
// window whose title holds a given name is shown and the process has then used no processor
// time for a while, so that the file is loaded and painted.

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <optional>

namespace bench {

// Processor time used so far by process pid, in clock ticks; -1 once it is gone.
inline long long ProcessorTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which may hold blanks, start after its ")".
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

inline bool WindowShown(const QString &title, const QProcessEnvironment &environment)
{
    QProcess search;
    search.setProcessEnvironment(environment);
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title});
    search.waitForFinished(5000);
    return search.exitCode() == 0 && !search.readAllStandardOutput().trimmed().isEmpty();
}

// How long to watch for a quiet process: a tick is 10 ms, so this spans several.
inline constexpr int QuietMilliseconds = 150;

// Milliseconds from the start of program to its window shown and its work done, or nullopt
// when it showed nothing within a minute. The program is stopped afterwards.
inline std::optional<double> ExternalReady(const QString &program, const QStringList &arguments,
                                           const QProcessEnvironment &environment, const QString &title)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    child.start(program, arguments);
    if (!child.waitForStarted(10000))
        return std::nullopt;
    const qint64 pid = child.processId();
    std::optional<double> ready;
    while (clock.elapsed() < 60000 && child.state() == QProcess::Running && !WindowShown(title, environment))
        QThread::msleep(2);
    if (child.state() == QProcess::Running && clock.elapsed() < 60000) {
        // The last moment it used the processor, once it has kept still for a while.
        long long ticks = ProcessorTicks(pid);
        double busyUntil = clock.nsecsElapsed() / 1e6;
        while (clock.nsecsElapsed() / 1e6 - busyUntil < QuietMilliseconds && ticks >= 0) {
            QThread::msleep(5);
            const long long now = ProcessorTicks(pid);
            if (now != ticks)
                busyUntil = clock.nsecsElapsed() / 1e6;
            ticks = now;
        }
        if (ticks >= 0)
            ready = busyUntil;
    }
    child.terminate();
    if (!child.waitForFinished(5000)) {
        child.kill();
        child.waitForFinished(5000);
    }
    return ready;
}

// The program's full path on PATH, or "" when it is not installed.
inline QString Installed(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

} // namespace bench
