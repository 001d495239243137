#include "editor/CodeTextArea.h"

#include "document/BracketMatch.h"
#include "document/SyntaxHighlighter.h"
#include "editor/CodeDocumentLayout.h"
#include "editor/LineNumberGutter.h"
#include "settings/modUtility.h"

#include <QPaintEvent>
#include <QTextBlock>
#include <QTimer>

namespace {

constexpr int FirstPaintWait = 250; // ms

QColor Blend(const QColor &base, const QColor &tint, float share)
{
    return QColor::fromRgbF(base.redF() + (tint.redF() - base.redF()) * share, base.greenF() + (tint.greenF() - base.greenF()) * share,
                            base.blueF() + (tint.blueF() - base.blueF()) * share);
}

// A text document laid out line by line as the text area needs, told of changes precisely.
QTextDocument *CodeDocument(QObject *owner)
{
    auto *document = new QTextDocument(owner);
    document->setDocumentLayout(new CodeDocumentLayout(document));
    return document;
}

} // namespace

CodeTextArea::CodeTextArea(QWidget *parent)
    : DocumentTextArea(parent), highlighter(nullptr), gutter(new LineNumberGutter(this))
{
    setDocument(CodeDocument(this));
    highlighter = new SyntaxHighlighter(document());
    highlighter->SetPalette(palette());
    connect(this, &QPlainTextEdit::blockCountChanged, this, &CodeTextArea::UpdateGutterWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &CodeTextArea::ScrollGutter);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &CodeTextArea::MarkCaretSoon);
    // Brackets in strings and comments stop counting once those are coloured.
    connect(highlighter, &SyntaxHighlighter::Settled, this, &CodeTextArea::MarkCaret);
    connect(highlighter, &SyntaxHighlighter::Recoloured, this, &CodeTextArea::RepaintShown);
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
    const DocumentEnvironment colours =
        GetBoolSetting(SettingKeys::SyntaxHighlighting) ? environment : DocumentEnvironment::Text;
    if (colours == highlighter->Environment())
        return;
    highlighter->SetEnvironment(colours);
    // The next paint colours what shows before the slices reach it.
    viewport()->update();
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
        viewport()->update();
        marksStale = true;
        MarkCaret();
    } else if (event->type() == QEvent::FontChange) {
        UpdateGutterWidth();
    }
}

// Shown for the first time, the area colours only what it shows before its first paint; the
// rest waits until that paint is done, or a moment, should the area be covered and get none.
void CodeTextArea::showEvent(QShowEvent *event)
{
    DocumentTextArea::showEvent(event);
    if (painted)
        return;
    highlighter->HoldSlices(true);
    QTimer::singleShot(FirstPaintWait, this, [this] { highlighter->HoldSlices(false); });
}

void CodeTextArea::paintEvent(QPaintEvent *event)
{
    // Lines coloured now outside a partial paint are shown by the next one.
    if (highlighter->ColourThrough(firstVisibleBlock().blockNumber(), LastVisibleLine())
        && !event->region().contains(viewport()->rect()))
        viewport()->update();
    DocumentTextArea::paintEvent(event);
    if (!painted) {
        painted = true;
        highlighter->HoldSlices(false);
    }
}

void CodeTextArea::RepaintShown(int from, int to)
{
    const QTextBlock first = firstVisibleBlock();
    const QTextBlock last = document()->findBlockByNumber(LastVisibleLine());
    if (first.isValid() && from < last.position() + last.length() && to > first.position())
        viewport()->update();
}

int CodeTextArea::LastVisibleLine() const
{
    QTextBlock block = firstVisibleBlock();
    int last = block.blockNumber();
    for (int room = viewport()->height() / std::max(1, fontMetrics().lineSpacing()) + 2; block.isValid() && room > 0;
         block = block.next()) {
        room -= std::max(1, block.lineCount());
        last = block.blockNumber();
    }
    return last;
}

// The caret moves several times in one command (a replacement selects, then inserts): the
// marks follow once, still before the paint, which waits behind every other posted event.
void CodeTextArea::MarkCaretSoon()
{
    if (caretMarksDue)
        return;
    caretMarksDue = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            caretMarksDue = false;
            MarkCaret();
        },
        Qt::QueuedConnection);
}

// The caret's line gets a faint band, a bracket beside the caret and its partner a stronger one.
// The marks are set again only when they change: moving along a line changes none.
void CodeTextArea::MarkCaret()
{
    const QTextCursor caret = textCursor();
    std::optional<BracketPair> pair = MatchBracket(*document(), caret.position());
    if (pair && pair->partner < 0)
        pair.reset();
    const std::pair<int, int> brackets = pair ? std::pair(pair->bracket, pair->partner) : std::pair(-1, -1);
    // The band's cursor stays on its line as the text changes; a new text takes the marks away.
    const QList<QTextEdit::ExtraSelection> shown = extraSelections();
    if (!marksStale && !shown.isEmpty() && shown.first().cursor.block() == caret.block() && brackets == markedBrackets)
        return;
    marksStale = false;
    markedBrackets = brackets;

    const QColor base = palette().color(QPalette::Base);
    const QColor tint = palette().color(QPalette::Highlight);
    QList<QTextEdit::ExtraSelection> marks;
    QTextEdit::ExtraSelection band;
    band.format.setBackground(Blend(base, tint, 0.12f));
    band.format.setProperty(QTextFormat::FullWidthSelection, true);
    band.cursor = QTextCursor(caret.block());
    marks.append(band);
    if (pair) {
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
