#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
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
