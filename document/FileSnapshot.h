#pragma once

#include "platform/FileIdentity.h"

#include <QByteArray>
#include <QString>

// How a file on disk stands against what was last recorded of it.
enum class DiskState { Unchanged, Changed, Missing };

// What a document's file held when it was last read or written: its size and a hash of its
// bytes, enough to tell later whether the file still holds the same. The hash decides, not
// the modification time: a change within the same second and of the same size is caught,
// and a file only touched counts as unchanged.
struct FileSnapshot {
    qint64 size = -1; // -1 while nothing is recorded
    QByteArray hash;
    // The file seen holding these bytes (the same before and after they were read), so that
    // one still found with this identity need not be read again; unknown when not certain.
    modAPI::FileIdentity file;

    static FileSnapshot Of(const QByteArray &bytes);
    bool IsRecorded() const { return size >= 0; }

    // Unchanged when path holds exactly the recorded bytes, Missing when it is gone or no
    // longer a regular file. A file that cannot be examined (a folder without access)
    // counts as unchanged: nothing can be said of it.
    DiskState StateOf(const QString &path) const;

    // The same bytes recorded, wherever seen.
    bool operator==(const FileSnapshot &other) const { return size == other.size && hash == other.hash; }
};
