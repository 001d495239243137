#include "editor/CodeTextArea.h"

#include "settings/modUtility.h"
#include "document/BracketMatch.h"
#include "editor/LineNumberGutter.h"
#include "document/SyntaxHighlighter.h"

#include <QTextBlock>

namespace {

QColor Blend(const QColor &base, const QColor &tint, float share)
{
    return QColor::fromRgbF(base.redF() + (tint.redF() - base.redF()) * share, base.greenF() + (tint.greenF() - base.greenF()) * share,
                            base.blueF() + (tint.blueF() - base.blueF()) * share);
}

} // namespace

CodeTextArea::CodeTextArea(QWidget *parent)
    : DocumentTextArea(parent), highlighter(new SyntaxHighlighter(document())), gutter(new LineNumberGutter(this))
{
    highlighter->SetPalette(palette());
    connect(this, &QPlainTextEdit::blockCountChanged, this, &CodeTextArea::UpdateGutterWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &CodeTextArea::ScrollGutter);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeTextArea::MarkCaret);
    UpdateSettings();
    MarkCaret();
}

void CodeTextArea::SetEnvironment(DocumentEnvironment value)
{
    environment = value;
    UpdateHighlighting();
}

void CodeTextArea::UpdateHighlighting()
{
    highlighter->SetEnvironment(GetBoolSetting(SettingKeys::SyntaxHighlighting) ? environment : DocumentEnvironment::Text);
}

void CodeTextArea::UpdateSettings()
{
    UpdateHighlighting();
    gutter->setVisible(GetBoolSetting(SettingKeys::LineNumbers));
    UpdateGutterWidth();
}

QList<CodeTextArea::VisibleLine> CodeTextArea::VisibleLines(int top, int bottom) const
{
    QList<VisibleLine> lines;
    const QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF bounds = blockBoundingGeometry(block).translated(offset);
        if (bounds.top() > bottom)
            break;
        if (block.isVisible() && bounds.bottom() >= top)
            lines.append({block.blockNumber(), int(bounds.top()), int(bounds.height())});
    }
    return lines;
}

void CodeTextArea::UpdateGutterWidth()
{
    const int width = gutter->isVisibleTo(this) ? gutter->sizeHint().width() : 0;
    if (viewportMargins().left() != width)
        setViewportMargins(width, 0, 0, 0);
    const QRect area = contentsRect();
    gutter->setGeometry(area.left(), area.top(), width, area.height());
}

void CodeTextArea::ScrollGutter(const QRect &rect, int dy)
{
    if (dy != 0)
        gutter->scroll(0, dy);
    else
        gutter->update(0, rect.y(), gutter->width(), rect.height());
}

void CodeTextArea::resizeEvent(QResizeEvent *event)
{
    DocumentTextArea::resizeEvent(event);
    UpdateGutterWidth();
}

void CodeTextArea::changeEvent(QEvent *event)
{
    DocumentTextArea::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        highlighter->SetPalette(palette());
        MarkCaret();
    } else if (event->type() == QEvent::FontChange) {
        UpdateGutterWidth();
    }
}

// The caret's line gets a faint band, a bracket beside the caret and its partner a stronger one.
void CodeTextArea::MarkCaret()
{
    const QColor base = palette().color(QPalette::Base);
    const QColor tint = palette().color(QPalette::Highlight);
    QList<QTextEdit::ExtraSelection> marks;
    QTextEdit::ExtraSelection band;
    band.format.setBackground(Blend(base, tint, 0.12f));
    band.format.setProperty(QTextFormat::FullWidthSelection, true);
    band.cursor = textCursor();
    band.cursor.clearSelection();
    marks.append(band);
    if (const std::optional<BracketPair> pair = MatchBracket(*document(), textCursor().position()); pair && pair->partner >= 0) {
        for (const int position : {pair->bracket, pair->partner}) {
            QTextEdit::ExtraSelection bracket;
            bracket.format.setBackground(Blend(base, tint, 0.4f));
            bracket.cursor = QTextCursor(document());
            bracket.cursor.setPosition(position);
            bracket.cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
            marks.append(bracket);
        }
    }
    setExtraSelections(marks);
    // The gutter shows the caret's line in the text colour.
    if (const int line = textCursor().blockNumber(); line != caretLine) {
        caretLine = line;
        gutter->update();
    }
}
