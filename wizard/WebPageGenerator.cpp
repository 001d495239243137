#include "wizard/WebPageGenerator.h"

#include "settings/modUtility.h"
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

QString BodyTag(const WebPageFields &fields, bool upperHTML)
{
    QString tag = ApplyHTMLCase(QStringLiteral("<body"), upperHTML);
    if (!fields.background.isEmpty())
        tag += ApplyHTMLCase(QStringLiteral(" background="), upperHTML) + Quoted(fields.background);
    for (std::size_t index = 0; index < fields.colors.size(); ++index) {
        const QString &color = fields.colors.at(index);
        if (!color.trimmed().isEmpty())
            tag += QLatin1Char(' ') + QLatin1String(ColorAttributes.at(index)) + QLatin1Char('=') + Quoted(color);
    }
    return tag + QLatin1Char('>');
}

} // namespace

GeneratedDocument GenerateWebPage(const WebPageFields &fields, const CodeFormat &format)
{
    const bool upper = format.upperHTML;
    const QString html = ApplyHTMLCase(QStringLiteral("<html>"), upper);
    const QString titleOpen = ApplyHTMLCase(QStringLiteral("<head><title>"), upper);
    const QString titleClose = ApplyHTMLCase(QStringLiteral("</title></head>"), upper);
    const QStringList head = {html, titleOpen + EscapedText(fields.title) + titleClose, QString(), BodyTag(fields, upper)};
    const QStringList tail = {QString(), ApplyHTMLCase(QStringLiteral("</body>"), upper),
                              ApplyHTMLCase(QStringLiteral("</html>"), upper)};
    const QString start = head.join(LineBreak) + LineBreak;
    const int caret = fields.title.isEmpty() ? int(html.size() + LineBreak.size() + titleOpen.size()) : int(start.size());
    return {start + tail.join(LineBreak), caret, DocumentEnvironment::Web};
}
