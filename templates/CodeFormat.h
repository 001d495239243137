#pragma once

#include <QString>

// How the user lays out code: the brace format, the text of one indentation level and the
// case of HTML tags. The keyboard rules, the templates and the generators take it as a value,
// so one operation lays out all its text alike; whoever starts the operation reads it once.
struct CodeFormat {
    bool nextLineBraces = false; // "{" on a line of its own at the head's level
    QString indentUnit = QStringLiteral("\t");
    bool upperHTML = false; // tag texts in upper case, else in lower case
};

// The indent unit that a Formatting/Indent value stands for: 0 a tab, n > 0 n blanks, a
// negative value an empty unit.
QString IndentUnit(int indent);

// The Formatting settings as they stand now, each read through its entry in the key table.
CodeFormat ReadCodeFormat();
