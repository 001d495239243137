#include "javatools/CompileNotes.h"

#include <QStringList>

QString CompileNotesText(const QString &report)
{
    QStringList lines = QString(report).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast(); // the break that ends the last line
    if (lines.size() <= NotesBoxLines)
        return report;
    const qsizetype more = lines.size() - NotesBoxLines;
    return lines.mid(0, NotesBoxLines).join(QLatin1Char('\n')) + QStringLiteral("\n\n. . . and ")
           + QString::number(more) + (more == 1 ? QStringLiteral(" more line") : QStringLiteral(" more lines"))
           + QStringLiteral(". Compile (F5) shows the whole report in the Debug Window.");
}
