#include "wizard/WebPageGenerator.h"

#include "templates/IndentEngine.h"
#include "wizard/MarkupEscape.h"

#include <QStringList>

namespace {

// The attribute of each colour, never case-converted.
constexpr std::array<const char *, 5> ColorAttributes = {"bgcolor", "text", "link", "vlink", "alink"};

QString Quoted(const QString &text)
{
    return QLatin1Char('"') + EscapedAttribute(text) + QLatin1Char('"');
}

QString BodyTag(const WebPageFields &fields, TextCase htmlCase)
{
    QString tag = htmlCase(QStringLiteral("<body"));
    if (!fields.background.isEmpty())
        tag += htmlCase(QStringLiteral(" background=")) + Quoted(fields.background);
    for (std::size_t index = 0; index < fields.colors.size(); ++index) {
        const QString &color = fields.colors.at(index);
        if (!color.trimmed().isEmpty())
            tag += QLatin1Char(' ') + QLatin1String(ColorAttributes.at(index)) + QLatin1Char('=') + Quoted(color);
    }
    return tag + QLatin1Char('>');
}

} // namespace

GeneratedDocument GenerateWebPage(const WebPageFields &fields, TextCase htmlCase)
{
    const QString html = htmlCase(QStringLiteral("<html>"));
    const QString titleOpen = htmlCase(QStringLiteral("<head><title>"));
    const QStringList head = {html, titleOpen + EscapedText(fields.title) + htmlCase(QStringLiteral("</title></head>")),
                              QString(), BodyTag(fields, htmlCase)};
    const QStringList tail = {QString(), htmlCase(QStringLiteral("</body>")), htmlCase(QStringLiteral("</html>"))};
    const QString start = head.join(LineBreak) + LineBreak;
    const int caret = fields.title.isEmpty() ? int(html.size() + LineBreak.size() + titleOpen.size()) : int(start.size());
    return {start + tail.join(LineBreak), caret, DocumentEnvironment::Web};
}
