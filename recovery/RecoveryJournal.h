#pragma once

#include "recovery/RecoveryRecord.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The recovery file of one document with unsaved changes, in the per-user state folder.
// A change only arms a timer; the text is written when typing has paused for a few
// seconds (and at least every half minute of steady typing), so a keystroke costs the same
// whatever the size of the text.
class RecoveryJournal : public QObject {
    Q_OBJECT
public:
    // documentId tells apart the files of one editor's documents.
    explicit RecoveryJournal(int documentId, QObject *parent = nullptr);

    // The text changed: Due follows once changes pause.
    void Arm();
    // Writes record now, replacing the file atomically with mode 0600; false on failure.
    bool Write(const RecoveryRecord &record);
    // Removes the file and forgets any pending write: saved, or closed without saving.
    void Remove();
    // The file's path, "" when the state folder cannot be used.
    QString Path() const;

Q_SIGNALS:
    // Time to write: the owner calls Write with the document's text, or Remove.
    void Due();

private:
    QString name;
    QTimer pause;
    QElapsedTimer sinceFirstChange;
};
