#pragma once

#include <QByteArray>

namespace modAPI {

// Makes the file open at descriptor hold exactly bytes, on the disk and not only in its
// cache (one fdatasync); false with errno set when any step fails.
bool WriteWholeFile(int descriptor, const QByteArray &bytes);

// Reads the file open at descriptor from its start, at most limit bytes and one more, so
// that a caller can tell a file past the limit; false with errno set on a read error.
bool ReadWholeFile(int descriptor, QByteArray &bytes, qint64 limit);

} // namespace modAPI
