#include "wizard/MarkupEscape.h"

QString EscapedText(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar character : text) {
        switch (character.unicode()) {
        case '&':
            escaped += QStringLiteral("&amp;");
            break;
        case '<':
            escaped += QStringLiteral("&lt;");
            break;
        case '>':
            escaped += QStringLiteral("&gt;");
            break;
        default:
            escaped += character;
        }
    }
    return escaped;
}

QString EscapedAttribute(const QString &text)
{
    return EscapedText(text).replace(QLatin1Char('"'), QStringLiteral("&quot;"));
}
