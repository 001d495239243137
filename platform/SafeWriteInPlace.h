#pragma once

#include "platform/SafeWrite.h"

namespace modAPI {

// Writes bytes over the regular file at path, keeping its inode and so every hard link to
// it. First a backup copy "NAME.XXXXXX" is written beside it, synced, read back and
// compared; a failed write then puts the old bytes back, and the backup is deleted unless
// even that failed (the outcome's description names it then).
WriteOutcome WriteInPlace(const QString &path, const QByteArray &bytes);

} // namespace modAPI
