#pragma once

#include "document/SyntaxToken.h"

#include <QStringView>

// The token rules of HTML pages with JSP in them, one line at a time: tags, attributes and
// their values, comments and entities; <script> and <style> bodies in one colour; JSP
// directives, <%-- --%> comments and scriptlets, expressions and declarations with Java
// inside. JSP may stand anywhere, inside a tag or a value too, and gives back the HTML
// state it interrupted.
class WebSyntax {
public:
    // Adds the tokens of line to tokens, starting in state (a value this returned for the
    // line before, or any negative value for the first line); returns the state at its end.
    static int Scan(QStringView line, int state, SyntaxTokens &tokens);
};
