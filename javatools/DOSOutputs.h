#pragma once

#include "platform/ProcessRunner.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

class RunnerPrompts;

// Runs one console command line as a hidden child without a shell and hands its merged
// standard output and standard error to the owner piece by piece, as it arrives. When the
// command cannot be started it retries from the SDK folder: the stored "JavaDir", then one
// the user picks.
class DOSOutputs : public QObject {
    Q_OBJECT
public:
    // prompts may be nullptr: then nothing is ever shown, as with HandleError unset.
    explicit DOSOutputs(RunnerPrompts *prompts = nullptr, const ProcessRunner &runner = ProcessRunner(),
                        QObject *parent = nullptr);

    // The command line to run; the SDK fallback rewrites it to the SDK folder, "/" and the
    // command the caller gave. Program and arguments are split at blanks, double quotes
    // group, three double quotes stand for one (QuotedArgument writes them).
    QString CommandLine() const { return commandLine; }
    void SetCommandLine(const QString &DOSCommand) { commandLine = DOSCommand; }
    // Everything read during the last run.
    QString Outputs() const { return outputs; }
    // The exit code of the last completed run; -1 when it crashed, was ended or never ran.
    int ExitCode() const { return exitCode; }

    // Runs CommandLine (the property's value when the argument is empty) to its end, letting
    // the interface handle events meanwhile, and returns the whole output. "ERROR" when the
    // command could not be started and no SDK folder made it start; "" when the command line
    // is empty or no pipe could be made (both reported even without HandleError). With
    // HandleError the folder chooser may be shown and the failure to start is reported.
    QString ExecuteCommand(const QString &CommandLine, bool HandleError);

    // Ends the running child: asks it to stop, and kills it if it is still there a moment
    // later. ExecuteCommand then returns what was read so far.
    void Abort();

    // Keeps at most this many characters in Outputs; pieces past it are still raised.
    void SetOutputsLimit(qsizetype characters) { outputsLimit = characters; }

signals:
    // One piece of output of at most 256 bytes, in order; a completed run ends with "".
    void ReceiveOutputs(const QString &CommandOutputs);

private:
    bool StartChild(const QStringList &command, const QString &folder);
    void ReadPieces();
    void Report(const QString &message, bool HandleError);

    RunnerPrompts *prompts;
    ProcessRunner runner;
    QProcess *process = nullptr;
    QString commandLine;
    QString sdkFolder;
    QString outputs;
    qsizetype outputsLimit = -1;
    int exitCode = -1;
};

// The argument written so that DOSOutputs splits it back whole: in double quotes, with each
// double quote inside it tripled. Blanks and quotes in file and folder names survive.
QString QuotedArgument(const QString &argument);
