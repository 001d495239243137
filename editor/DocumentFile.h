#pragma once

#include "editor/DocumentFormat.h"
#include "platform/SafeWrite.h"

#include <QString>

// Reading and writing a document's file. Inside the program every line ends with CR LF; on
// disk a document keeps the encoding and line-break style it was read with, so a load–save
// cycle of a well-formed file leaves its bytes unchanged. Nothing here talks to the user.

// Files larger than this many bytes on disk are not opened.
constexpr qint64 LargestDocumentFile = 32000;

struct DocumentRead {
    enum class Status { Read, CannotOpen, TooLarge };
    Status status = Status::CannotOpen;
    QString text;          // CR LF line ends, one final line break of the file removed
    DocumentFormat format; // what the file was read as
};

// Reads the file at path: UTF-8 when its bytes are valid UTF-8, else Latin-1 byte for byte;
// CR LF style when its first line break is CR LF, else LF; the text without its one final
// line break (of any kind). CannotOpen for a missing or unreadable path and for anything
// but a regular file (never waiting on a FIFO or device), TooLarge past
// LargestDocumentFile bytes.
DocumentRead ReadDocument(const QString &path);

// Writes text (CR LF line ends) to path in format followed by one line break of its style,
// replacing the file atomically: on failure the old file is left as it was. A Latin-1
// format whose text holds characters beyond Latin-1 is written as UTF-8. On success format
// becomes the one written; on failure it is left unchanged.
modAPI::WriteOutcome WriteDocument(const QString &path, const QString &text, DocumentFormat &format);
