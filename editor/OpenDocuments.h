#pragma once

#include <QList>
#include <QString>

class QObject;
class frmPad;

// The program's open documents, keyed by the decimal text of their ID, in the order they
// were created, and the commands (compile, run, applet) running for them.
class OpenDocuments {
public:
    // Registers document; its ID, the next number of a count that is never reset.
    int Add(frmPad *document);
    void Remove(frmPad *document);
    const QList<frmPad *> &All() const { return documents; }
    // The document keyed key, or nullptr.
    frmPad *Find(const QString &key) const;
    bool IsEmpty() const { return documents.isEmpty(); }
    // The open document whose file is path, or nullptr.
    frmPad *WithFile(const QString &path) const;

    // Whether a command runs, for any document or for this one.
    bool CommandRunning() const { return !running.isEmpty(); }
    bool CommandRunningFor(const QObject *document) const;

private:
    friend class RunningCommand;

    QList<frmPad *> documents;
    int lastID = 0;
    // One entry per running command; commands nest when a runner's events start another.
    QList<const QObject *> running;
};
