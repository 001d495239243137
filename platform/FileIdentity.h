#pragma once

#include <QString>

namespace modAPI {

// What stat() says of a path (links followed), enough to tell whether the file was
// replaced or changed since it was last seen: every atomic write gives it a new inode and
// change time.
struct FileIdentity {
    enum class Kind { Unknown, Missing, Regular, Other };
    Kind kind = Kind::Unknown; // Unknown when stat() failed for another reason than a missing file
    qint64 size = 0;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    qint64 changed = 0;

    bool operator==(const FileIdentity &) const = default;
};

FileIdentity IdentifyFile(const QString &path);

} // namespace modAPI
