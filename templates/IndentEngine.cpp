#include "templates/IndentEngine.h"

#include "document/EditBuffer.h"

#include <QStringView>

#include <algorithm>

namespace {

// The offsets from the start of the selection's first line to the end of the line that holds
// the selection end. Selection ends never fall between a CR and its LF.
struct LineSpan {
    int first;
    int end;
};

LineSpan CoveredLines(const EditBuffer &buffer)
{
    const auto [start, end] = buffer.Selection();
    return {buffer.LineStart(buffer.LineOfOffset(start)), LineEnd(buffer, buffer.LineOfOffset(end))};
}

// A selection that begins on the break at the end of a line, or ends just behind a break, is
// drawn back so that it does not take in the neighbouring line, unless that line is empty.
// The four tests all look at the selection as it was.
void NormalizeEnds(EditBuffer &buffer)
{
    int start = buffer.SelStart();
    if (start < 2)
        return;
    int length = buffer.SelLength();
    const bool startsWithBreak = buffer.Mid(start, std::min(length, 2)) == LineBreak;
    const bool breakPrecedes = TextPrecedes(buffer, LineBreak);
    const bool endsWithBreak = length >= 2 && buffer.Mid(start + length - 2, 2) == LineBreak;
    const bool breakFollows = TextFollows(buffer, LineBreak);
    if (startsWithBreak && !breakPrecedes) {
        start += 2;
        length -= 2;
    }
    if (endsWithBreak && !breakFollows)
        length -= 2;
    buffer.SetSelection(start, start + std::max(length, 0));
}

QString LineText(const EditBuffer &buffer, int line)
{
    const int first = buffer.LineStart(line);
    return buffer.Mid(first, LineEnd(buffer, line) - first);
}

int Level(QStringView text, const QString &unit)
{
    if (unit.isEmpty())
        return 0; // nothing to count; an empty unit would match forever
    int count = 0;
    for (qsizetype at = 0; text.mid(at, unit.size()) == unit; at += unit.size())
        ++count;
    return count;
}

} // namespace

QString RepeatString(const QString &text, int count)
{
    QString result;
    QString piece = text;
    while (count > 0) {
        if (count % 2 == 1) {
            result += piece;
            --count;
        } else {
            piece += piece;
            count /= 2;
        }
    }
    return result;
}

QString IndentString(const CodeFormat &format, int count)
{
    return RepeatString(format.indentUnit, count);
}

QString NewLines(int count)
{
    return RepeatString(LineBreak, count);
}

int LineEnd(const EditBuffer &buffer, int line)
{
    const int next = buffer.LineStart(line + 1);
    if (next >= 0)
        return next - 2;
    return buffer.LineStart(line) >= 0 ? buffer.Length() : -1;
}

bool TextFollows(const EditBuffer &buffer, const QString &text)
{
    return text.isEmpty() || buffer.Mid(buffer.SelStart() + buffer.SelLength(), text.size()) == text;
}

bool TextPrecedes(const EditBuffer &buffer, const QString &text)
{
    const int start = buffer.SelStart();
    if (start < text.size())
        return false;
    return text.isEmpty() || buffer.Mid(start - text.size(), text.size()) == text;
}

QStringList SelectLines(EditBuffer &buffer, bool Highlight)
{
    NormalizeEnds(buffer);
    const LineSpan span = CoveredLines(buffer);
    if (Highlight && buffer.Selection() != std::pair(span.first, span.end))
        buffer.SetSelection(span.first, span.end);
    return buffer.Mid(span.first, span.end - span.first).split(LineBreak);
}

int CountTabs(EditBuffer &buffer, const CodeFormat &format, const QString &str)
{
    if (!str.isEmpty())
        return Level(str, format.indentUnit);
    // Only the first covered line matters, so the rest of a long selection is never read.
    NormalizeEnds(buffer);
    return Level(LineText(buffer, buffer.LineOfOffset(buffer.SelStart())), format.indentUnit);
}

QString BlockPrefix(EditBuffer &buffer, const CodeFormat &format, int level)
{
    if (level < 0)
        level = CountTabs(buffer, format, QString());
    if (buffer.SelStart() == 0)
        return QString();
    const QString prefix = (TextPrecedes(buffer, LineBreak) ? QString() : LineBreak) + IndentString(format, level);
    if (buffer.SelLength() == 0 && TextPrecedes(buffer, prefix))
        return QString();
    return prefix;
}

QString BlockSuffix(EditBuffer &buffer, const CodeFormat &format, int level)
{
    if (level < 0)
        level = CountTabs(buffer, format, QString());
    if (buffer.SelStart() == buffer.Length() || TextFollows(buffer, LineBreak))
        return QString();
    const QString &unit = format.indentUnit;
    const bool levelFollows = TextFollows(buffer, IndentString(format, level));
    const bool unitPrecedes = TextPrecedes(buffer, unit);
    const bool unitFollows = TextFollows(buffer, unit);
    if (buffer.SelLength() != 0 || !(levelFollows || (unitPrecedes && unitFollows)))
        return LineBreak + IndentString(format, level);
    return LineBreak; // the indentation that follows serves the carried-over text
}
