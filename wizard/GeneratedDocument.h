#pragma once

#include "document/DocumentModes.h"

#include <QString>

// What a generator of the New File dialog hands to the new document: its text (CR LF line
// ends, no final line break), the caret as the number of characters before it (a CR LF
// counts as two) and the environment it is edited in.
struct GeneratedDocument {
    QString text;
    int caret = 0;
    DocumentEnvironment environment = DocumentEnvironment::Text;
};
