#include "document/CaretPosition.h"

#include "settings/modUtility.h"
#include "document/EditBuffer.h"

QString LineColumnText(const EditBuffer &buffer, int &lastSelStart)
{
    const auto [start, end] = buffer.Selection();
    const int caret = ((end != start && start != lastSelStart) || end <= 0) ? start : end;
    const int line = buffer.LineOfOffset(caret);
    const int column = caret - buffer.LineStart(line);
    lastSelStart = start;
    return QStringLiteral("Ln %1 : Col %2").arg(line + 1).arg(column + 1);
}

std::optional<int> GoToLineOffset(const EditBuffer &buffer, const QString &answer)
{
    const std::optional<double> number = ParseDecimal(answer);
    if (!number)
        return std::nullopt;
    const double line = RoundHalfEven(*number);
    if (line <= 1)
        return 0;
    // The start of line n lies behind the (n - 1)th line break; with fewer breaks, the end.
    if (line > buffer.LineCount())
        return buffer.Length();
    return buffer.LineStart(static_cast<int>(line) - 1);
}
