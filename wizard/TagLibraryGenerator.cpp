#include "wizard/TagLibraryGenerator.h"

#include "templates/IndentEngine.h"
#include "wizard/MarkupEscape.h"

#include <QStringList>

#include <algorithm>

namespace {

struct Line {
    int level;
    const char *text;
};

constexpr Line TagBlock[] = {
    {1, ""},
    {1, "<tag>"},
    {2, "<name></name>"},
    {2, "<tagclass></tagclass>"},
    {2, "<bodycontent>JSP</bodycontent>"},
    {2, "<attribute>"},
    {3, "<name></name>"},
    {3, "<required>true</required>"},
    {2, "</attribute>"},
    {1, "</tag>"},
};

// "<name/>" when the text is blank, else the element holding the text, which reads back as typed.
QString Element(const QString &name, const QString &text)
{
    if (text.trimmed().isEmpty())
        return QLatin1Char('<') + name + QStringLiteral("/>");
    const QString tag = QLatin1Char('<') + name + QLatin1Char('>');
    return tag + EscapedText(text) + QStringLiteral("</") + name + QLatin1Char('>');
}

} // namespace

GeneratedDocument GenerateTagLibrary(const TagLibraryFields &fields, const QString &unit)
{
    const QStringList header = {
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"),
        QStringLiteral("<!DOCTYPE taglib PUBLIC \"-//Sun Microsystems, Inc.//DTD JSP Tag Library 1.1//EN\""),
        unit + QStringLiteral("\"http://java.sun.com/j2ee/dtds/web-jsptaglibrary_1_1.dtd\">"),
        QString(),
        QStringLiteral("<taglib>"),
        unit + QStringLiteral("<tlibversion>1.0</tlibversion>"),
        unit + QStringLiteral("<jspversion>1.1</jspversion>"),
        unit + Element(QStringLiteral("shortname"), fields.shortName),
        unit + Element(QStringLiteral("uri"), fields.uri),
        unit + Element(QStringLiteral("info"), fields.info),
    };
    QString block;
    for (const Line &line : TagBlock)
        block += LineBreak + RepeatString(unit, line.level) + QLatin1String(line.text);

    QString text = header.join(LineBreak);
    // The caret's place in a first tag, even when there is none.
    const int caret = int(text.size() + block.indexOf(QStringLiteral("<name>")) + QStringLiteral("<name>").size());
    text += RepeatString(block, fields.tagCount) + LineBreak + QStringLiteral("</taglib>");
    return {text, std::min(caret, int(text.size())), DocumentEnvironment::Text};
}
