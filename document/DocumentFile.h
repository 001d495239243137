#pragma once

#include "document/DocumentFormat.h"
#include "document/FileSnapshot.h"
#include "platform/SafeWrite.h"

#include <QString>

// Reading and writing a document's file. Inside the program every line ends with CR LF; on
// disk a document keeps the encoding and line-break style it was read with, so a load–save
// cycle of a well-formed file leaves its bytes unchanged. Nothing here talks to the user.

// The largest file, in bytes on disk, that is opened: the Editor/MaxFileBytes setting, read
// at every call; the largest qint64 when the setting is 0 (no limit).
qint64 LargestDocumentFile();

struct DocumentRead {
    enum class Status { Read, CannotOpen, TooLarge, Binary };
    Status status = Status::CannotOpen;
    // CR LF line ends, one final line break of the file removed. The characters that the
    // text document takes or shows as breaks appear as stand-ins (WithStandIns), which
    // WriteDocument turns back.
    QString text;
    DocumentFormat format; // what the file was read as
    // Saving the text unchanged would not give the file's characters back: the file holds
    // one of the stand-ins itself, or has a UTF-16 byte order mark but does not decode.
    bool readOnly = false;
    QString binaryKind; // for Binary: what the file looks like ("PNG image")
    FileSnapshot snapshot; // the bytes read, to tell later whether the file changed
};

// Text with the characters that the text document takes or shows as breaks (U+2029, U+FDD0,
// U+FDD1, U+2028) replaced by the stand-ins that the text area holds instead, and back.
QString WithStandIns(QString text);
QString WithoutStandIns(QString text);

// Reads the file at path. A UTF-16 byte order mark gives UTF-16 of that byte order; else
// the file is Binary when it starts with the signature of a PNG, GIF, JPEG, PDF, ZIP (JAR)
// or class file, or holds a NUL byte together with other control bytes; else UTF-8 when
// its bytes are valid UTF-8, Latin-1 byte for byte otherwise. CR LF style when its first
// line break is CR LF, else LF; the text lacks its one final line break (of any kind).
// CannotOpen for a missing or unreadable path and for anything but a regular file (never
// waiting on a FIFO or device), TooLarge past LargestDocumentFile() bytes.
DocumentRead ReadDocument(const QString &path);

// Writes text (CR LF line ends, stand-ins as ReadDocument gives them) to path in format
// followed by one line break of its style, through modAPI::WriteFileSafely: on failure
// the old file is left as it was. A Latin-1 format whose text holds characters beyond
// Latin-1 is written as UTF-8. On success format becomes the one written, and *written (when
// given) the snapshot of the bytes written; on failure both are left unchanged.
modAPI::WriteOutcome WriteDocument(const QString &path, const QString &text, DocumentFormat &format,
                                   modAPI::MissingLinkTarget missing = modAPI::MissingLinkTarget::Refuse,
                                   FileSnapshot *written = nullptr);
