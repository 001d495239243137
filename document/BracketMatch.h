#pragma once

#include <optional>

class QTextDocument;

// A bracket beside the caret and its partner, as document positions.
struct BracketPair {
    int bracket;
    int partner; // -1: no partner within reach
};

// How far the partner is looked for, in characters, so that a caret move costs the same in
// any document.
inline constexpr int BracketReach = 20000;

// The bracket ( ) [ ] { } just after position, else just before it, and its partner; brackets
// the highlighter coloured as strings or comments do not count. Nothing when no bracket
// stands beside position.
std::optional<BracketPair> MatchBracket(const QTextDocument &document, int position);
