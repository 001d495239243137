#pragma once

#include "wizard/GeneratedDocument.h"

#include <QString>

// A generated text in the marked notation of the editor tests: "\n" for CR LF, "|" for
// the caret.
inline QString Marked(const GeneratedDocument &document)
{
    QString text = document.text;
    text.insert(document.caret, QLatin1Char('|'));
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
