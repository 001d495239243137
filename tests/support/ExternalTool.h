#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Debian's servlet and JSP API jars, as a javac class path.
inline QString ServletClassPath()
{
    return QStringLiteral("/usr/share/java/servlet-api.jar:/usr/share/java/jsp-api.jar");
}

// What a run of an outside program (javac, jar, java, xmllint) came to.
struct ToolRun {
    bool ok = false; // started, finished within the time and exited 0
    QString output;  // standard output and standard error together
};

// Runs program with arguments in folder, waiting at most two minutes.
inline ToolRun RunTool(const QString &program, const QStringList &arguments, const QString &folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(120000);
    if (!finished)
        process.kill();
    process.waitForFinished();
    ToolRun run;
    run.output = QString::fromUtf8(process.readAll());
    run.ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return run;
}
