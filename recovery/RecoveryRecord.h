#pragma once

#include "document/DocumentFormat.h"
#include "document/DocumentModes.h"
#include "document/FileSnapshot.h"
#include "platform/ProcessIdentity.h"

#include <QByteArray>
#include <QString>

// The unsaved text of one document as a recovery file holds it: the editor that wrote it,
// the document's file (none for an untitled one) with what that file held when last read
// or saved, and a checksum over all of it.
struct RecoveryRecord {
    modAPI::ProcessIdentity process;
    QString file; // "" for an untitled document
    FileSnapshot original; // the file's bytes when last read or saved
    DocumentFormat format;
    DocumentEnvironment environment = DocumentEnvironment::Text;
    QString text; // CR LF line ends

    QByteArray Encode() const;
};

// A recovery file read back. Damaged when it is incomplete or altered: then the record
// holds what could still be read (the text after the header, the file's name).
struct RecoveryRead {
    bool intact = false;
    RecoveryRecord record;

    static RecoveryRead Decode(const QByteArray &bytes);
};
