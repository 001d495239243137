#include "document/BracketMatch.h"

#include "document/SyntaxFormats.h"

#include <QStringView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

constexpr QStringView Opening = u"([{";
constexpr QStringView Closing = u")]}";

// Strings, comments and attribute values hold brackets that pair with nothing.
bool IsQuoted(const QTextBlock &block, int column)
{
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (column < range.start || column >= range.start + range.length)
            continue;
        const auto kind = static_cast<TokenKind>(range.format.intProperty(SyntaxFormats::KindProperty));
        if (range.format.hasProperty(SyntaxFormats::KindProperty)
            && (kind == TokenKind::String || kind == TokenKind::Escape || kind == TokenKind::Comment || kind == TokenKind::Value))
            return true;
    }
    return false;
}

// The bracket at position, if it is one that counts.
std::optional<QChar> BracketAt(const QTextDocument &document, int position)
{
    const QTextBlock block = document.findBlock(position);
    const int column = position - block.position();
    if (!block.isValid() || column < 0 || column >= block.length() - 1)
        return std::nullopt;
    const QChar character = block.text().at(column);
    if ((!Opening.contains(character) && !Closing.contains(character)) || IsQuoted(block, column))
        return std::nullopt;
    return character;
}

int FindPartner(const QTextDocument &document, int position, QChar bracket)
{
    const bool forward = Opening.contains(bracket);
    const QChar partner = forward ? Closing.at(Opening.indexOf(bracket)) : Opening.at(Closing.indexOf(bracket));
    int depth = 0;
    int reach = BracketReach;
    QTextBlock block = document.findBlock(position);
    int column = position - block.position();
    while (block.isValid() && reach > 0) {
        const QString text = block.text();
        for (; column >= 0 && column < text.size() && reach > 0; column += forward ? 1 : -1, --reach) {
            const QChar character = text.at(column);
            if ((character != bracket && character != partner) || IsQuoted(block, column))
                continue;
            depth += character == bracket ? 1 : -1;
            if (depth == 0)
                return block.position() + column;
        }
        block = forward ? block.next() : block.previous();
        column = forward ? 0 : block.length() - 2;
    }
    return -1;
}

} // namespace

std::optional<BracketPair> MatchBracket(const QTextDocument &document, int position)
{
    for (const int at : {position, position - 1}) {
        if (const std::optional<QChar> bracket = at >= 0 ? BracketAt(document, at) : std::nullopt)
            return BracketPair{at, FindPartner(document, at, *bracket)};
    }
    return std::nullopt;
}
