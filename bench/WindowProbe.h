#pragma once

// Start-up of a program that reports nothing itself (another editor, or Korvel's own binary
// for a like-for-like comparison with them), watched from outside on an X server, from its
// start to two moments: "painted", when a window whose title holds a given name is shown and
// its picture has last changed before it then stays the same for a while (the file loaded and
// drawn), and "quiet", when after the window is shown the process has last used the
// processor before it keeps still for a while (work in the background done too). The window
// is watched by a child of the benchmark (WatchWindow) that grabs its picture again and again.

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>
#include <ctime>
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

// Milliseconds on the clock that every process of the machine shares.
inline double MonotonicMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The first shown window whose title holds title, or 0.
inline WId ShownWindow(const QString &title, const QProcessEnvironment &environment)
{
    QProcess search;
    search.setProcessEnvironment(environment);
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title});
    search.waitForFinished(5000);
    return search.exitCode() == 0 ? search.readAllStandardOutput().split('\n').value(0).trimmed().toULongLong() : 0;
}

inline bool WindowShown(const QString &title, const QProcessEnvironment &environment)
{
    return ShownWindow(title, environment) != 0;
}

// How long a picture must stay the same to count as drawn.
inline constexpr int StillMilliseconds = 400;

// The watching child (argv: program, "--watch-window", title): prints "watching" once it can
// see the screen, then, for the first shown window whose title holds title, "painted" and the
// shared clock's milliseconds when its picture last changed before it stayed the same for
// StillMilliseconds. Gives up after a minute.
inline int WatchWindow(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const QString title = QString::fromLocal8Bit(argv[2]);
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::puts("watching");
    std::fflush(stdout);
    const double start = MonotonicMilliseconds();
    WId window = 0;
    while (window == 0 && MonotonicMilliseconds() - start < 60000)
        window = ShownWindow(title, environment);
    size_t picture = 0;
    double changed = MonotonicMilliseconds();
    while (window != 0 && MonotonicMilliseconds() - changed < StillMilliseconds
           && MonotonicMilliseconds() - start < 60000) {
        const QImage image = QGuiApplication::primaryScreen()->grabWindow(window).toImage();
        const size_t now = qHashBits(image.constBits(), size_t(image.sizeInBytes()));
        if (now != picture) {
            picture = now;
            changed = MonotonicMilliseconds();
        }
    }
    std::printf("painted %.3f\n", changed);
    std::fflush(stdout);
    return 0;
}

// How long to watch for a quiet process: a tick is 10 ms, so this spans several.
inline constexpr int QuietMilliseconds = 150;

struct ExternalStart {
    double painted = 0; // ms from the start of the program
    double quiet = 0;
};

// The two moments of program's start, or nullopt when it showed nothing within a minute.
// The program is stopped afterwards.
inline std::optional<ExternalStart> ExternalReady(const QString &program, const QStringList &arguments,
                                                  const QProcessEnvironment &environment, const QString &title)
{
    QProcess watcher;
    watcher.setProcessEnvironment(environment);
    watcher.setStandardErrorFile(QProcess::nullDevice());
    watcher.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--watch-window"), title});
    if (!watcher.waitForReadyRead(10000))
        return std::nullopt;
    watcher.readAll();

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    const double started = MonotonicMilliseconds();
    child.start(program, arguments);
    if (!child.waitForStarted(10000))
        return std::nullopt;
    const qint64 pid = child.processId();
    std::optional<ExternalStart> result;
    while (MonotonicMilliseconds() - started < 60000 && child.state() == QProcess::Running
           && !WindowShown(title, environment))
        QThread::msleep(2);
    if (child.state() == QProcess::Running && MonotonicMilliseconds() - started < 60000) {
        // The last moment it used the processor, once it has kept still for a while.
        long long ticks = ProcessorTicks(pid);
        double busyUntil = MonotonicMilliseconds();
        while (MonotonicMilliseconds() - busyUntil < QuietMilliseconds && ticks >= 0) {
            QThread::msleep(5);
            const long long now = ProcessorTicks(pid);
            if (now != ticks)
                busyUntil = MonotonicMilliseconds();
            ticks = now;
        }
        QByteArray report;
        while (!report.contains('\n') && watcher.waitForReadyRead(60000))
            report += watcher.readAll();
        if (ticks >= 0 && report.startsWith("painted "))
            result = ExternalStart{report.mid(8).trimmed().toDouble() - started, busyUntil - started};
    }
    child.terminate();
    if (!child.waitForFinished(5000)) {
        child.kill();
        child.waitForFinished(5000);
    }
    watcher.kill();
    watcher.waitForFinished(5000);
    return result;
}

// The program's full path on PATH, or "" when it is not installed.
inline QString Installed(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

} // namespace bench
