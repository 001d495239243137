#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <unistd.h>

// Helpers of the tests that put real files in harm's way: tools run as root, children of
// the test executable, and what a folder holds afterwards.

inline bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

// The names in folder besides "." and "..": a save must leave no temporary file behind.
inline QStringList FolderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Runs a tool to its end; true when it exited with status 0.
inline bool Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Runs program (this executable in a child mode by default); a child that has not finished
// within a few seconds is taken as hanging and killed, so a hang fails the test instead of
// stalling it. False for a hang.
inline bool RunChild(QProcess &child, const QStringList &arguments, const QString &program = QString())
{
    child.start(program.isEmpty() ? QCoreApplication::applicationFilePath() : program, arguments);
    if (child.waitForFinished(5000))
        return true;
    child.kill();
    child.waitForFinished();
    return false;
}

#ifdef KORVEL_FAULT_INJECTION
// The environment of a child with the fault injection library preloaded and each of faults
// (KORVEL_FAIL_SYNC, KORVEL_FAIL_WRITE, KORVEL_KILL_AT_RENAME, KORVEL_COUNT_SYNC) set.
inline QProcessEnvironment WithFaults(const QStringList &faults)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KORVEL_FAULT_INJECTION));
    // In a sanitizer build the preloaded library comes before the sanitizer's runtime, which
    // the runtime refuses unless told that this is meant.
    const QString sanitizer = variables.value(QStringLiteral("ASAN_OPTIONS"));
    variables.insert(QStringLiteral("ASAN_OPTIONS"),
                     (sanitizer.isEmpty() ? QString() : sanitizer + QLatin1Char(':')) + QStringLiteral("verify_asan_link_order=0"));
    for (const QString &fault : faults)
        variables.insert(fault, QStringLiteral("1"));
    return variables;
}
#endif
