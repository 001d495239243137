#include "editor/PrintPainter.h"

#include "document/DocumentFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QStringList>

namespace {

constexpr double HeaderGap = 32;   // points from the page top to the first line
constexpr double FooterWidth = 100; // points left free at the right for the page number
constexpr double FooterRise = 12;   // points from the page bottom to the page number

// Draws in points from the top left of the printable area; the painter itself works in
// printer pixels, so the font keeps its true size.
class PagePainter {
public:
    PagePainter(QPrinter *printer, QPainter &painter)
        : painter(painter), scale(printer->resolution() / 72.0), metrics(painter.font(), printer)
    {
    }
    double LineHeight() const { return metrics.lineSpacing() / scale; }
    void Line(double x, double y, const QString &text)
    {
        painter.drawText(QPointF(x * scale, y * scale + metrics.ascent()), text);
    }

private:
    QPainter &painter;
    double scale;
    QFontMetricsF metrics;
};

// The print font has a fixed pitch, so a tab reaches the next multiple of eight characters,
// as it does on screen.
QString ExpandTabs(const QString &line)
{
    if (!line.contains(u'\t'))
        return line;
    QString expanded;
    for (const QChar character : line) {
        if (character == u'\t')
            expanded.append(QString(TabStopColumns - expanded.size() % TabStopColumns, u' '));
        else
            expanded.append(character);
    }
    return expanded;
}

} // namespace

PrintResult PrintDocument(QPrinter *printer, const QString &caption, const QString &text)
{
    if (text.isEmpty())
        return PrintResult::NoContents;
    const QStringList lines = text.split(QStringLiteral("\r\n"));

    QPainter painter;
    if (!painter.begin(printer))
        return PrintResult::Failed;
    painter.setFont(DocumentFont(8));
    PagePainter page(printer, painter);
    const QRectF area = printer->pageRect(QPrinter::Point);
    const double bottom = area.height() - HeaderGap;
    const QPointF footer(area.width() - FooterWidth, area.height() - FooterRise);
    const QString header = QStringLiteral("Korvel - ") + caption;

    int number = 1;
    page.Line(0, 0, header);
    double y = HeaderGap;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        page.Line(0, y, ExpandTabs(lines.at(index)));
        y += page.LineHeight();
        if (y > bottom && index + 1 < lines.size()) {
            page.Line(footer.x(), footer.y(), QStringLiteral("Page ") + QString::number(number));
            if (!printer->newPage()) {
                painter.end();
                return PrintResult::Failed;
            }
            page.Line(0, 0, header);
            y = HeaderGap;
            ++number;
        }
    }
    page.Line(footer.x(), footer.y(), QStringLiteral("Page ") + QString::number(number));
    const bool finished = painter.end();
    return finished && printer->printerState() != QPrinter::Error ? PrintResult::Printed : PrintResult::Failed;
}
