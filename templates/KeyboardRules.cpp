#include "templates/KeyboardRules.h"

#include "settings/modUtility.h"
#include "document/EditBuffer.h"
#include "templates/IndentEngine.h"

namespace {

QString OutdentLine(const QString &line, const QString &unit, bool blankUnit)
{
    if (StartsWith(line, unit))
        return line.mid(unit.size());
    if (!blankUnit)
        return line;
    qsizetype blanks = 0;
    while (blanks < line.size() && line.at(blanks) == u' ')
        ++blanks;
    return line.mid(blanks);
}

void ShiftBlock(EditBuffer &buffer, const QString &unit, bool outdent)
{
    QStringList lines = SelectLines(buffer, true);
    const int start = buffer.SelStart();
    const bool blankUnit = unit != QStringLiteral("\t"); // any unit but a tab
    for (QString &line : lines)
        line = outdent ? OutdentLine(line, unit, blankUnit) : unit + line;
    const QString shifted = lines.join(LineBreak);
    buffer.ReplaceSelection(shifted);
    buffer.SetSelection(start, start + shifted.size());
}

void ShiftAtCaret(EditBuffer &buffer, const QString &unit, bool outdent)
{
    if (unit.isEmpty())
        return; // an empty unit changes nothing, so it leaves no undo step either
    if (!outdent) {
        buffer.ReplaceSelection(unit);
        return;
    }
    const int caret = buffer.SelStart();
    if (TextPrecedes(buffer, unit))
        buffer.SetSelection(caret - unit.size(), caret);
    else if (caret == buffer.LineStart(buffer.LineOfOffset(caret)) && TextFollows(buffer, unit))
        buffer.SetSelection(caret, caret + unit.size());
    else
        return;
    buffer.ReplaceSelection(QString());
}

} // namespace

void TypedTab(EditBuffer &buffer, const CodeFormat &format, bool shiftHeld)
{
    const int firstVisible = buffer.VerticalScrollPosition();
    if (buffer.SelLength() != 0)
        ShiftBlock(buffer, format.indentUnit, shiftHeld);
    else
        ShiftAtCaret(buffer, format.indentUnit, shiftHeld);
    if (buffer.VerticalScrollPosition() != firstVisible)
        buffer.ScrollTo(firstVisible);
}

void TypedEnter(EditBuffer &buffer, const CodeFormat &format)
{
    const int length = buffer.SelLength();
    const bool atStart = buffer.SelStart() == 0 || TextPrecedes(buffer, LineBreak);
    const int level = CountTabs(buffer, format, QString());
    const bool unitAfter = TextFollows(buffer, format.indentUnit);
    const QString before = atStart && length == 0 ? IndentString(format, level) : QString();
    const QString after = atStart || unitAfter ? QString() : IndentString(format, level);
    buffer.ReplaceSelection(before + LineBreak + after);
}

bool HomeKey(EditBuffer &buffer, bool shiftHeld, bool controlHeld)
{
    if (shiftHeld || controlHeld)
        return false;
    const int caret = buffer.SelStart();
    const int line = buffer.LineOfOffset(caret);
    const int lineStart = buffer.LineStart(line);
    const QString text = buffer.Mid(lineStart, LineEnd(buffer, line) - lineStart);
    qsizetype blanks = 0;
    while (blanks < text.size() && (text.at(blanks) == u' ' || text.at(blanks) == u'\t'))
        ++blanks;
    const int firstNonBlank = lineStart + int(blanks);
    buffer.SetSelStart(caret == firstNonBlank && buffer.SelLength() == 0 ? lineStart : firstNonBlank);
    return true;
}
