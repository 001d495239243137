#include "editor/LineNumberGutter.h"

#include "editor/CodeTextArea.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int Margin = 4;

} // namespace

LineNumberGutter::LineNumberGutter(CodeTextArea *area) : QWidget(area), area(area)
{
    setObjectName(QStringLiteral("LineNumbers"));
}

int LineNumberGutter::WidthFor(int lineCount) const
{
    const int digits = std::max(2, int(QString::number(std::max(lineCount, 1)).size()));
    return 2 * Margin + digits * area->fontMetrics().horizontalAdvance(QLatin1Char('9'));
}

QSize LineNumberGutter::sizeHint() const
{
    return QSize(WidthFor(area->blockCount()), 0);
}

void LineNumberGutter::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QPalette &colours = area->palette();
    painter.fillRect(event->rect(), colours.color(QPalette::Window));
    painter.setFont(area->font());
    const int caretLine = area->textCursor().blockNumber();
    for (const CodeTextArea::VisibleLine &line : area->VisibleLines(event->rect().top(), event->rect().bottom())) {
        painter.setPen(colours.color(line.number == caretLine ? QPalette::WindowText : QPalette::PlaceholderText));
        painter.drawText(QRect(0, line.top, width() - Margin, line.height), Qt::AlignRight | Qt::AlignVCenter, QString::number(line.number + 1));
    }
}
