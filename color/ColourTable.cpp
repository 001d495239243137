#include "color/ColourTable.h"

#include "settings/modUtility.h"

#include <algorithm>

const QList<NamedColour> &ColourTable()
{
    static const QList<NamedColour> table{
        {"A&qua", "Aqua", "00FFFF"},     {"Blac&k", "Black", "000000"},    {"&Blue", "Blue", "0000FF"},
        {"&Gray", "Gray", "808080"},     {"Gr&een", "Green", "008000"},    {"&Lime", "Lime", "00FF00"},
        {"M&agenta", "Magenta", "FF00FF"}, {"&Maroon", "Maroon", "800000"}, {"&Navy", "Navy", "000080"},
        {"&Olive", "Olive", "808000"},   {"&Purple", "Purple", "800080"},  {"&Red", "Red", "FF0000"},
        {"&Silver", "Silver", "C0C0C0"}, {"&Teal", "Teal", "008080"},      {"&White", "White", "FFFFFF"},
        {"&Yellow", "Yellow", "FFFF00"},
    };
    return table;
}

std::optional<QString> ResolveColour(const QString &text)
{
    for (const NamedColour &colour : ColourTable()) {
        if (text.compare(QLatin1String(colour.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(colour.hex);
    }
    if (HexComponents(text))
        return text;
    return std::nullopt;
}

QString HexText(int red, int green, int blue)
{
    QString text;
    for (const int value : {red, green, blue})
        text += QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0'));
    return ApplyHTMLCase(text);
}

std::optional<std::array<int, 3>> HexComponents(const QString &text)
{
    // toInt alone would also take a sign or blanks: only the sixteen digits count.
    const auto isHexDigit = [](QChar character) {
        return (character >= QLatin1Char('0') && character <= QLatin1Char('9')) ||
               (character.toLower() >= QLatin1Char('a') && character.toLower() <= QLatin1Char('f'));
    };
    if (text.size() != 6 || !std::all_of(text.begin(), text.end(), isHexDigit))
        return std::nullopt;
    return std::array<int, 3>{text.mid(0, 2).toInt(nullptr, 16), text.mid(2, 2).toInt(nullptr, 16),
                              text.mid(4, 2).toInt(nullptr, 16)};
}
