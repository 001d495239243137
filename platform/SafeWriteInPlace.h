#pragma once

#include "platform/SafeWrite.h"

namespace modAPI {

// Writes bytes over the regular file at path, keeping its inode and so every hard link to
// it. First a backup copy "NAME.XXXXXX" is written beside it, marked as our temporaries are,
// synced, read back and compared; while the new bytes go in, the file carries a mark naming
// that backup. A failed write puts the old bytes back, and the backup is deleted unless even
// that failed (the outcome's description names it then).
WriteOutcome WriteInPlace(const QString &path, const QByteArray &bytes);

// The backup of the in-place save of path (or of the file its symlinks lead to) that never
// finished, because the process was killed or the old bytes could not be put back: the file
// may hold a mix of old and new text, the backup holds the old. "" when the last such save
// finished, or the file system keeps no marks.
QString InterruptedSaveBackup(const QString &path);

} // namespace modAPI
