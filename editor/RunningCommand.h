#pragma once

class QObject;

// Marks, for as long as it lives, that a command (compile, run, applet) runs for a document.
// The runner lets the interface handle events, so the windows ask here before they close:
// the document, and the main window, stay while the command still works on them.
class RunningCommand {
public:
    explicit RunningCommand(const QObject *document);
    ~RunningCommand();
    RunningCommand(const RunningCommand &) = delete;
    RunningCommand &operator=(const RunningCommand &) = delete;

    static bool IsRunning();
    static bool IsRunningFor(const QObject *document);
};
