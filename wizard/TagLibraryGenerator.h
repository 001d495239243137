#pragma once

#include "wizard/GeneratedDocument.h"

#include <QString>

// The TLD tab's fields as typed; a text that is blank after trimming gives an empty element.
struct TagLibraryFields {
    QString shortName;
    QString uri;
    QString info;
    int tagCount = 1;
};

// A tag library descriptor (JSP 1.1) with tagCount empty tag entries, a Text document,
// the caret in the first tag's name, or at the end without tags. The declaration names
// UTF-8, the encoding new documents are saved in; the fields are escaped, so a parser reads
// them back as typed.
GeneratedDocument GenerateTagLibrary(const TagLibraryFields &fields, const QString &indentUnit);
