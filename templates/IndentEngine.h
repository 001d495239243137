#pragma once

#include "templates/CodeFormat.h"

#include <QString>
#include <QStringList>

class EditBuffer;

// Indentation in the format's indent unit and the measurements of the lines around the
// selection that typing and the templates build on. The document operations look only at the
// lines they are asked about, never at the whole text.

inline const QString LineBreak = QStringLiteral("\r\n");

// The text count times over, by doubling; "" when count <= 0.
QString RepeatString(const QString &text, int count);
// The format's indent unit count times over; "" when count <= 0.
QString IndentString(const CodeFormat &format, int count);
// CR LF count times over; "" when count <= 0.
QString NewLines(int count);

// The offset of the line break that ends the line, or the length of the text for the last
// line; -1 when the line does not exist.
int LineEnd(const EditBuffer &buffer, int line);

// Whether exactly text stands right after the selection end; true for an empty text.
bool TextFollows(const EditBuffer &buffer, const QString &text);
// Whether exactly text stands right before SelStart; true for an empty text.
bool TextPrecedes(const EditBuffer &buffer, const QString &text);

// The lines covered by the selection, without their line breaks; never empty. First moves a
// selection end that lies on the far side of a line break back over it (unless the line
// beyond is empty); with Highlight, then selects the covered lines whole.
QStringList SelectLines(EditBuffer &buffer, bool Highlight);

// The number of whole indent units at the start of str; an empty str stands for the first
// line covered by the selection (whose ends may then be moved as SelectLines does). 0 with
// an empty unit.
int CountTabs(EditBuffer &buffer, const CodeFormat &format, const QString &str);

// What puts a block inserted at the selection on a line of its own at level (measured from
// the selection's first line when negative): "" at offset 0, else a line break unless one
// precedes, then the indentation.
QString BlockPrefix(EditBuffer &buffer, const CodeFormat &format, int level);
// What carries the text behind the selection onto a fresh line at level (measured when
// negative): "" at the end of the text or in front of a line break.
QString BlockSuffix(EditBuffer &buffer, const CodeFormat &format, int level);
