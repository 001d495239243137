#pragma once

#include <QByteArray>
#include <QString>

namespace modAPI {

// What reading a file came to.
struct ReadOutcome {
    enum class Status { Read, CannotOpen, TooLarge };
    Status status = Status::CannotOpen;
    QByteArray bytes; // the whole file when status is Read
};

// Reads the whole regular file at path when it holds at most limit bytes. Never blocks: a
// FIFO, device, socket or directory is refused as CannotOpen at once, and the size is
// checked on the open file before anything is read.
ReadOutcome ReadRegularFile(const QString &path, qint64 limit);

} // namespace modAPI
