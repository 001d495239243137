#pragma once

class OpenDocuments;
class QObject;

// Marks, for as long as it lives, that a command (compile, run, applet) runs for a document.
// The runner lets the interface handle events, so the windows ask the open documents before
// they close: the document, and the main window, stay while the command still works on them.
class RunningCommand {
public:
    RunningCommand(OpenDocuments &documents, const QObject *document);
    ~RunningCommand();
    RunningCommand(const RunningCommand &) = delete;
    RunningCommand &operator=(const RunningCommand &) = delete;

private:
    OpenDocuments &documents;
};
