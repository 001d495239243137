#include "wizard/GeneratedLines.h"

#include "templates/IndentEngine.h"

#include <utility>

GeneratedLines::GeneratedLines(CodeFormat format) : format(std::move(format))
{
}

void GeneratedLines::Add(int level, const QString &line)
{
    if (started)
        text += LineBreak;
    started = true;
    text += IndentString(format, level) + line;
}

void GeneratedLines::Open(int level, const QString &head)
{
    if (!format.nextLineBraces) {
        Add(level, head + QLatin1Char('{'));
        return;
    }
    Add(level, head);
    Add(level, QStringLiteral("{"));
}

void GeneratedLines::MarkCaret()
{
    caret = int(text.size());
}
