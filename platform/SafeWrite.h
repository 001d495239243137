#pragma once

#include <QByteArray>
#include <QString>

namespace modAPI {

// What a write came to: on failure the operating system's error number and its text.
struct WriteOutcome {
    bool ok = true;
    int errorNumber = 0;
    QString description;
};

// Replaces the contents of the file at path with bytes so that the old contents survive any
// failure: the bytes go to a temporary file beside it, which is synced and renamed over the
// old one. A symlink is written through (the link stays), the old file's permissions are
// kept, and a path that exists but is not a regular file is refused and left untouched.
WriteOutcome WriteFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace modAPI
