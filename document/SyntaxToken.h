#pragma once

#include <QList>

// What a stretch of source text is, for its colour.
enum class TokenKind {
    Keyword,
    Literal,
    String,
    Escape,
    Comment,
    Annotation,
    Number,
    Tag,
    Attribute,
    Value,
    Entity,
    JspDelimiter,
    Embedded,
};

inline constexpr int TokenKindCount = static_cast<int>(TokenKind::Embedded) + 1;

// One coloured stretch of a line: start and length in characters of that line.
struct SyntaxToken {
    qsizetype start;
    qsizetype length;
    TokenKind kind;
};

using SyntaxTokens = QList<SyntaxToken>;

// Appends the token [start, end) of kind; an empty one is left out.
inline void AddToken(SyntaxTokens &tokens, qsizetype start, qsizetype end, TokenKind kind)
{
    if (end > start)
        tokens.append({start, end - start, kind});
}
