#include "document/JavaSyntax.h"

#include <QLatin1StringView>

#include <algorithm>
#include <iterator>

namespace {

using namespace Qt::Literals::StringLiterals;

// Sorted, for the binary search.
constexpr QLatin1StringView Keywords[] = {
    "abstract"_L1, "assert"_L1,     "boolean"_L1,   "break"_L1,      "byte"_L1,      "case"_L1,
    "catch"_L1,    "char"_L1,       "class"_L1,     "const"_L1,      "continue"_L1,  "default"_L1,
    "do"_L1,       "double"_L1,     "else"_L1,      "enum"_L1,       "extends"_L1,   "final"_L1,
    "finally"_L1,  "float"_L1,      "for"_L1,       "goto"_L1,       "if"_L1,        "implements"_L1,
    "import"_L1,   "instanceof"_L1, "int"_L1,       "interface"_L1,  "long"_L1,      "native"_L1,
    "new"_L1,      "package"_L1,    "private"_L1,   "protected"_L1,  "public"_L1,    "return"_L1,
    "short"_L1,    "static"_L1,     "strictfp"_L1,  "super"_L1,      "switch"_L1,    "synchronized"_L1,
    "this"_L1,     "throw"_L1,      "throws"_L1,    "transient"_L1,  "try"_L1,       "var"_L1,
    "void"_L1,     "volatile"_L1,   "while"_L1,
};
constexpr QLatin1StringView Literals[] = {"false"_L1, "null"_L1, "true"_L1};

template <std::size_t Count>
bool IsOneOf(const QLatin1StringView (&words)[Count], QStringView word)
{
    return std::binary_search(std::begin(words), std::end(words), word,
                              [](const auto &left, const auto &right) { return left.compare(right) < 0; });
}

bool IsIdentifierStart(QChar character)
{
    return character.isLetter() || character == u'_' || character == u'$';
}

bool IsIdentifierPart(QChar character)
{
    return character.isLetterOrNumber() || character == u'_' || character == u'$';
}

bool IsOctal(QChar character)
{
    return character >= u'0' && character <= u'7';
}

bool IsHex(QChar character)
{
    return character.isDigit() || (character >= u'a' && character <= u'f') || (character >= u'A' && character <= u'F');
}

// Length of the escape sequence at line[at], a backslash: \uXXXX (the u repeatable), octal
// \0 to \377, or a backslash and one character.
qsizetype EscapeLength(QStringView line, qsizetype at, qsizetype to)
{
    qsizetype end = at + 1;
    if (end >= to)
        return 1;
    if (line[end] == u'u') {
        while (end < to && line[end] == u'u')
            ++end;
        for (int digit = 0; digit < 4 && end < to && IsHex(line[end]); ++digit)
            ++end;
        return end - at;
    }
    if (IsOctal(line[end])) {
        const int most = line[end] <= u'3' ? 3 : 2;
        for (int digit = 0; digit < most && end < to && IsOctal(line[end]); ++digit)
            ++end;
        return end - at;
    }
    return 2;
}

// Scans string contents from `at` up to the closing delimiter (closing(line, j) gives its
// length there, or 0); returns where it stopped and whether it closed.
template <typename Closing>
std::pair<qsizetype, bool> ScanContents(QStringView line, qsizetype at, qsizetype to, SyntaxTokens &tokens, Closing closing)
{
    qsizetype piece = at;
    qsizetype position = at;
    while (position < to) {
        if (line[position] == u'\\') {
            AddToken(tokens, piece, position, TokenKind::String);
            const qsizetype length = EscapeLength(line, position, to);
            AddToken(tokens, position, position + length, TokenKind::Escape);
            position += length;
            piece = position;
        } else if (const qsizetype length = closing(position)) {
            position += length;
            AddToken(tokens, piece, position, TokenKind::String);
            return {position, true};
        } else {
            ++position;
        }
    }
    AddToken(tokens, piece, to, TokenKind::String);
    return {to, false};
}

qsizetype ScanNumber(QStringView line, qsizetype at, qsizetype to)
{
    const bool hex = line[at] == u'0' && at + 1 < to && (line[at + 1] == u'x' || line[at + 1] == u'X');
    qsizetype end = at + (hex ? 2 : 1);
    while (end < to) {
        const QChar character = line[end];
        const QChar before = line[end - 1];
        const bool exponent = hex ? (before == u'p' || before == u'P') : (before == u'e' || before == u'E');
        if (character.isLetterOrNumber() || character == u'_' || character == u'.' || (exponent && (character == u'+' || character == u'-')))
            ++end;
        else
            break;
    }
    return end;
}

} // namespace

JavaSyntax::State JavaSyntax::Scan(QStringView line, qsizetype from, qsizetype to, State state, SyntaxTokens &tokens)
{
    qsizetype position = from;
    const auto at = [&](qsizetype index, char16_t character) { return index < to && line[index] == character; };
    while (position < to) {
        if (state == BlockComment) {
            const qsizetype close = line.first(to).indexOf(u"*/", position);
            const qsizetype end = close < 0 ? to : close + 2;
            AddToken(tokens, position, end, TokenKind::Comment);
            position = end;
            if (close >= 0)
                state = Code;
            continue;
        }
        if (state == TextBlock) {
            const auto [end, closed] = ScanContents(line, position, to, tokens, [&](qsizetype index) -> qsizetype {
                return at(index, u'"') && at(index + 1, u'"') && at(index + 2, u'"') ? 3 : 0;
            });
            position = end;
            if (closed)
                state = Code;
            continue;
        }
        const QChar character = line[position];
        if (character == u'/' && at(position + 1, u'/')) {
            AddToken(tokens, position, to, TokenKind::Comment);
            return Code;
        }
        if (character == u'/' && at(position + 1, u'*')) {
            const qsizetype close = line.first(to).indexOf(u"*/", position + 2);
            const qsizetype end = close < 0 ? to : close + 2;
            AddToken(tokens, position, end, TokenKind::Comment);
            position = end;
            if (close < 0)
                state = BlockComment;
        } else if (character == u'"' && at(position + 1, u'"') && at(position + 2, u'"')) {
            AddToken(tokens, position, position + 3, TokenKind::String);
            position += 3;
            state = TextBlock;
        } else if (character == u'"' || character == u'\'') {
            const char16_t quote = character.unicode();
            AddToken(tokens, position, position + 1, TokenKind::String);
            position = ScanContents(line, position + 1, to, tokens, [&](qsizetype index) -> qsizetype {
                           return at(index, quote) ? 1 : 0;
                       }).first;
        } else if (character == u'@' && position + 1 < to && IsIdentifierStart(line[position + 1])) {
            qsizetype end = position + 1;
            while (end < to && (IsIdentifierPart(line[end]) || (line[end] == u'.' && end + 1 < to && IsIdentifierStart(line[end + 1]))))
                ++end;
            AddToken(tokens, position, end, TokenKind::Annotation);
            position = end;
        } else if (character.isDigit() || (character == u'.' && position + 1 < to && line[position + 1].isDigit())) {
            const qsizetype end = ScanNumber(line, position, to);
            AddToken(tokens, position, end, TokenKind::Number);
            position = end;
        } else if (IsIdentifierStart(character)) {
            qsizetype end = position + 1;
            while (end < to && IsIdentifierPart(line[end]))
                ++end;
            const QStringView word = line.sliced(position, end - position);
            if (IsOneOf(Keywords, word))
                AddToken(tokens, position, end, TokenKind::Keyword);
            else if (IsOneOf(Literals, word))
                AddToken(tokens, position, end, TokenKind::Literal);
            position = end;
        } else {
            ++position;
        }
    }
    return state;
}
