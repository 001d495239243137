#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QProcess;

// Starts programs without a shell. A program is found by an explicit path or on the PATH of
// the runner's environment, never in the current folder. Tests give a runner their own
// environment (a PATH holding stub programs); the program's own runner passes its process
// environment, as it is at each start, to the children.
class ProcessRunner {
public:
    ProcessRunner();
    explicit ProcessRunner(const QProcessEnvironment &environment);

    // The full path of an executable file: program itself when it holds a "/", else the
    // first match in an absolute folder of PATH; "" when there is none.
    QString Locate(const QString &program) const;

    // Starts program hidden in the current folder, its standard output and standard error
    // merged into process and its standard input the null device. False when the program
    // cannot be found or started.
    bool Start(QProcess &process, const QString &program, const QStringList &arguments) const;

    // Starts program hidden in the current folder of process (its working directory when set)
    // with a pipe to its standard input and one from its standard output; standard error
    // goes where process sends it (a log file). False as Start.
    bool StartConversation(QProcess &process, const QString &program, const QStringList &arguments) const;

    struct Detached {
        qint64 processId = 0; // 0 when the program did not start
        int error = 0;        // the system's error number when known
        QString description;  // why it did not start
    };
    // Starts program on its own in folder ("" for the current folder); it outlives us.
    Detached StartDetached(const QString &program, const QStringList &arguments, const QString &folder) const;

    // 0 when a pipe can be made now, else the system's error number (too many open files).
    static int PipeError();

private:
    void Prepare(QProcess &process, const QString &path, const QStringList &arguments) const;

    QProcessEnvironment environment;
};
