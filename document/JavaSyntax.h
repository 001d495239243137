#pragma once

#include "document/SyntaxToken.h"

#include <QStringView>

// The Java token rules, for one line or a stretch of one (a JSP scriptlet): keywords,
// literals, strings and characters with their escapes, comments, annotations and numbers.
class JavaSyntax {
public:
    // What a line leaves open for the next one.
    enum State { Code = 0, BlockComment = 1, TextBlock = 2 };

    // Adds the tokens of line[from, to) to tokens, starting in state; returns the state at to.
    // A string or character literal left open ends with the stretch.
    static State Scan(QStringView line, qsizetype from, qsizetype to, State state, SyntaxTokens &tokens);
};
