#include "document/SyntaxFormats.h"

namespace {

struct Look {
    TokenKind kind;
    int hue; // -1: the palette's placeholder text colour
    bool bold;
    bool italic;
};

constexpr Look Looks[] = {
    {TokenKind::Keyword, 220, true, false},    {TokenKind::Literal, 280, true, false},
    {TokenKind::String, 120, false, false},    {TokenKind::Escape, 30, true, false},
    {TokenKind::Comment, -1, false, true},     {TokenKind::Annotation, 50, false, false},
    {TokenKind::Number, 180, false, false},    {TokenKind::Tag, 210, true, false},
    {TokenKind::Attribute, 0, false, false},   {TokenKind::Value, 120, false, false},
    {TokenKind::Entity, 30, false, false},     {TokenKind::JspDelimiter, 300, true, false},
    {TokenKind::Embedded, 25, false, false},
};

} // namespace

SyntaxFormats::SyntaxFormats(const QPalette &palette)
{
    const bool darkBase = palette.color(QPalette::Base).lightnessF() < 0.5;
    for (const Look &look : Looks) {
        QTextCharFormat &format = formats[static_cast<std::size_t>(look.kind)];
        format.setProperty(KindProperty, static_cast<int>(look.kind));
        format.setForeground(look.hue < 0 ? palette.color(QPalette::PlaceholderText)
                                          : QColor::fromHslF(look.hue / 360.0f, darkBase ? 0.65f : 0.85f, darkBase ? 0.72f : 0.33f));
        if (look.bold)
            format.setFontWeight(QFont::Bold);
        format.setFontItalic(look.italic);
    }
}
