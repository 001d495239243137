#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The named colours of the Spectrum picker and the hexadecimal RGB texts of HTML colour
// attributes.

struct NamedColour {
    const char *caption; // of its menu entry, with the "&" access key
    const char *name;
    const char *hex;
};

// The sixteen colours of HTML 4.01 ("Fuchsia" named "Magenta"), in menu order.
const QList<NamedColour> &ColourTable();

// The six hex digits of a usable colour: a table name in any case gives its row's hex, six
// hex digits in either case give themselves; nullopt for anything else.
std::optional<QString> ResolveColour(const QString &text);

// Red, green and blue (each 0 ... 255) as six hex digits, in the case of Formatting/HTMLCase.
QString HexText(int red, int green, int blue);

// Red, green and blue of exactly six hex digits; nullopt for any other text.
std::optional<std::array<int, 3>> HexComponents(const QString &text);
