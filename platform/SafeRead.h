#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

namespace modAPI {

// What reading a file came to.
struct ReadOutcome {
    enum class Status { Read, CannotOpen, TooLarge };
    Status status = Status::CannotOpen;
    QByteArray bytes; // the whole file when status is Read
};

// The regular file at path, open for reading; nullptr for a missing or unreadable path and for
// anything but a regular file. Never blocks: a FIFO, device, socket or directory is refused
// at once.
std::unique_ptr<QFile> OpenRegularFile(const QString &path);

// Reads the whole regular file at path when it holds at most limit bytes. Never blocks: a
// FIFO, device, socket or directory is refused as CannotOpen at once, and the size is
// checked on the open file before anything is read.
ReadOutcome ReadRegularFile(const QString &path, qint64 limit);

} // namespace modAPI
