#include "javatools/AppletPage.h"

#include "settings/modUtility.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

constexpr int DefaultSize = 300;
const QString CrLf = QStringLiteral("\r\n");

// The leading decimal number of text, blanks ignored; 0 without one.
double LeadingNumber(QString text)
{
    text.remove(QLatin1Char(' '));
    qsizetype end = 0;
    if (end < text.size() && (text.at(end) == QLatin1Char('-') || text.at(end) == QLatin1Char('+')))
        ++end;
    while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 128)
        ++end;
    if (end < text.size() && text.at(end) == QLatin1Char('.')) {
        ++end;
        while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 128)
            ++end;
    }
    bool ok = false;
    const double value = text.left(end).toDouble(&ok);
    return ok ? value : 0;
}

// The text between the first double quote at or after the attribute's name in tag and the
// next one; nullopt when the name or either quote is missing.
std::optional<QString> QuotedAfter(const QString &tag, const QString &attribute)
{
    const qsizetype name = tag.indexOf(attribute, 0, Qt::CaseInsensitive);
    const qsizetype open = name < 0 ? -1 : tag.indexOf(QLatin1Char('"'), name);
    const qsizetype close = open < 0 ? -1 : tag.indexOf(QLatin1Char('"'), open + 1);
    if (close < 0)
        return std::nullopt;
    return tag.mid(open + 1, close - open - 1);
}

QString LoadedSize(const QString &value)
{
    const double whole = std::trunc(LeadingNumber(value));
    return whole > 0 ? QString::number(whole, 'f', 0) : QString::number(DefaultSize);
}

QString ReplaceFirst(QString text, const QString &word)
{
    const qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.replace(at, word.size(), ApplyHTMLCase(word));
    return text;
}

} // namespace

AppletPage ReadAppletPage(const QString &text)
{
    AppletPage page;
    const QString param = QStringLiteral("<PARAM ");
    for (qsizetype at = text.indexOf(param, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(param, at + param.size(), Qt::CaseInsensitive)) {
        const qsizetype start = at + param.size();
        const qsizetype end = text.indexOf(QLatin1Char('>'), start);
        if (end >= 0)
            page.parameters.append(ReplaceFirst(ReplaceFirst(text.mid(start, end - start), QStringLiteral("name")),
                                                QStringLiteral("value")));
    }

    const qsizetype applet = text.indexOf(QStringLiteral("<APPLET "), 0, Qt::CaseInsensitive);
    const qsizetype close = applet < 0 ? -1 : text.indexOf(QLatin1Char('>'), applet);
    if (close < 0)
        return page;
    page.hasApplet = true;
    const QString tag = text.mid(applet, close - applet + 1);
    if (const auto archive = QuotedAfter(tag, QStringLiteral("ARCHIVE")))
        page.archive = *archive;
    if (const auto width = QuotedAfter(tag, QStringLiteral("WIDTH")))
        page.width = LoadedSize(*width);
    if (const auto height = QuotedAfter(tag, QStringLiteral("HEIGHT")))
        page.height = LoadedSize(*height);
    return page;
}

QString SimpleClassName(const QString &className)
{
    return className.mid(className.lastIndexOf(QLatin1Char('.')) + 1);
}

bool IsPageName(const QString &simpleName)
{
    return !simpleName.isEmpty() && simpleName != QStringLiteral(".") && simpleName != QStringLiteral("..")
           && !simpleName.contains(QLatin1Char('/'));
}

QString AppletParameter(const QString &name, const QString &value)
{
    return QStringLiteral("NAME=\"") + name + QStringLiteral("\" VALUE=\"") + value + QLatin1Char('"');
}

int AppletSize(const QString &field)
{
    const double rounded = RoundHalfEven(LeadingNumber(field));
    const bool fits = rounded >= std::numeric_limits<std::int16_t>::min() && rounded <= std::numeric_limits<std::int16_t>::max();
    return fits && rounded > 0 ? static_cast<int>(rounded) : DefaultSize;
}

QString AppletPageText(const QString &className, const AppletPage &page)
{
    QString applet = ApplyHTMLCase(QStringLiteral("<APPLET CODE=\"")) + className + QStringLiteral(".class\"");
    if (!page.archive.isEmpty())
        applet += ApplyHTMLCase(QStringLiteral(" ARCHIVE=\"")) + page.archive + QLatin1Char('"');
    applet += ApplyHTMLCase(QStringLiteral(" WIDTH=\"")) + QString::number(AppletSize(page.width))
              + ApplyHTMLCase(QStringLiteral("\" HEIGHT=\"")) + QString::number(AppletSize(page.height))
              + QStringLiteral("\">");
    QStringList lines{ApplyHTMLCase(QStringLiteral("<HTML>")),
                      ApplyHTMLCase(QStringLiteral("<TITLE>")) + SimpleClassName(className)
                          + ApplyHTMLCase(QStringLiteral("</TITLE>")),
                      ApplyHTMLCase(QStringLiteral("<BODY>")), applet};
    for (const QString &parameter : page.parameters)
        lines.append(ApplyHTMLCase(QStringLiteral("<PARAM ")) + parameter + QLatin1Char('>'));
    lines << ApplyHTMLCase(QStringLiteral("</APPLET>")) << ApplyHTMLCase(QStringLiteral("</BODY>"))
          << ApplyHTMLCase(QStringLiteral("</HTML>"));
    return lines.join(CrLf);
}
