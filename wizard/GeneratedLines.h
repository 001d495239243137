#pragma once

#include "templates/CodeFormat.h"

#include <QString>

// Generated text built line by line, each line at a level of indent units, with the caret
// placed at the end of a chosen line.
class GeneratedLines {
public:
    explicit GeneratedLines(CodeFormat format);

    void Add(int level, const QString &text);
    // A block-opening line: "{" right behind the head, or on a line of its own at the same
    // level with the Next Line format.
    void Open(int level, const QString &head);
    // Puts the caret at the end of the last line added.
    void MarkCaret();

    const CodeFormat &Format() const { return format; }
    const QString &Text() const { return text; }
    int Caret() const { return caret; }

private:
    CodeFormat format;
    QString text;
    int caret = 0;
    bool started = false;
};
