#pragma once

#include <QString>

#include <optional>

// One use of the Spectrum picker without its window: the colour it was asked to open on and
// the text it hands back. Across uses only the last colour confirmed with OK is kept, for
// this run of the program alone.
class ColourPick {
public:
    explicit ColourPick(const QString &initColor);

    // The hex to show first: the initial colour when usable (which Cancel then does not hand
    // back), else the last confirmed colour when usable; nullopt for black.
    std::optional<QString> Opening();
    // OK: hex becomes the result and the last confirmed colour, unchecked.
    void Confirm(const QString &hex);
    // After OK the confirmed hex; otherwise "" when the initial colour was empty or usable,
    // else the initial text unchanged.
    QString Result() const { return colour; }

private:
    QString colour;
};
