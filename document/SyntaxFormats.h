#pragma once

#include "document/SyntaxToken.h"

#include <QPalette>
#include <QTextCharFormat>

#include <array>

// The character format of each token kind. The colours keep their hue on every palette but
// take their lightness from its base, so that they stay readable on dark themes as on light.
class SyntaxFormats {
public:
    // Every format carries its kind under this property, for whoever reads formats back.
    static constexpr int KindProperty = QTextFormat::UserProperty + 1;

    explicit SyntaxFormats(const QPalette &palette);

    const QTextCharFormat &Of(TokenKind kind) const { return formats[static_cast<std::size_t>(kind)]; }

private:
    std::array<QTextCharFormat, TokenKindCount> formats;
};
