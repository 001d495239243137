#pragma once

#include "document/FileSnapshot.h"
#include "platform/FileIdentity.h"

#include <QObject>
#include <QTimer>

// Watches a document's file for changes made outside the editor and decides what the
// document does about them; the window shows the messages. The file and its folder are
// watched, so a replace by rename is seen, and the file's watch follows the new file. All
// documents share one watcher (FileWatchHub).
class DiskWatch : public QObject {
    Q_OBJECT
public:
    enum class Reaction { None, Reload, AskReload, ReportMissing, AskOverwrite };

    explicit DiskWatch(QObject *parent = nullptr);
    ~DiskWatch() override;

    // Watches path, which now holds what snapshot recorded (just read or just written).
    void Watch(const QString &path, const FileSnapshot &snapshot);
    // Stops watching: the document has no file any more.
    void Stop();
    QString Path() const { return path; }
    const FileSnapshot &Snapshot() const { return snapshot; }

    // The file against the snapshot, now; Unchanged while nothing is watched.
    DiskState Check() const;
    // What the document does about a state the watcher found: each new state is acted on
    // once, until Watch records the file again.
    Reaction React(DiskState state, bool modified);
    // Before a save overwrites the file: AskOverwrite when it changed since it was read or
    // last saved, else None.
    Reaction BeforeSave() const;

    // The decision table: unchanged, nothing; changed, reload an unmodified document and
    // ask for a modified one; gone, say so.
    static Reaction Decide(DiskState state, bool modified);

Q_SIGNALS:
    // After the watcher saw the file or its folder change and the changes settled.
    void Checked(DiskState state);

private:
    void Settled();
    void Heard(const QString &changed);

    QTimer settle;
    QString path;
    QString folder;
    FileSnapshot snapshot;
    mutable modAPI::FileIdentity confirmed; // the file last found to hold the snapshot's bytes
    DiskState reported = DiskState::Unchanged;
};
