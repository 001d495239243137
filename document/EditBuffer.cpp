#include "document/EditBuffer.h"

#include <QAbstractUndoItem>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {

// How many lines away from the line found last Locate walks before it searches.
constexpr int NearbyLines = 64;

// An undo step that changes nothing.
class UndoBoundary : public QAbstractUndoItem {
public:
    void undo() override {}
    void redo() override {}
};

QString WithLineBreaks(QString text)
{
    return text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
}

} // namespace

void EditBuffer::ConnectChangeNotice()
{
    connect(Document(), &QTextDocument::contentsChanged, this, &EditBuffer::Changed);
}

int EditBuffer::Length() const
{
    const QTextDocument *document = Document();
    return document->characterCount() - 1 + document->blockCount() - 1;
}

int EditBuffer::ToOffset(int position) const
{
    return position + Document()->findBlock(position).blockNumber();
}

EditBuffer::Place EditBuffer::Locate(int offset) const
{
    const QTextDocument *document = Document();
    offset = std::clamp(offset, 0, Length());
    // The line holding the offset is the last whose start offset (position + number) is
    // not beyond it. Near the line found last a few steps reach it; lookups by number are
    // logarithmic, so further away a binary search does.
    QTextBlock block;
    int number = -1;
    int lineStart = 0;
    // The line found last is looked up by its number: a line held from before a change
    // could be one the change took away.
    if (locatedNumber >= 0 && locatedNumber < document->blockCount())
        block = document->findBlockByNumber(locatedNumber);
    if (block.isValid() && block.position() == locatedPosition) {
        number = locatedNumber;
        lineStart = locatedPosition + number;
        // A line takes its length, less its one break, plus the two characters of CR LF.
        for (int step = 0; step < NearbyLines; ++step) {
            if (offset < lineStart && block.previous().isValid()) {
                block = block.previous();
                --number;
                lineStart -= block.length() + 1;
            } else if (block.next().isValid() && offset >= lineStart + block.length() + 1) {
                lineStart += block.length() + 1;
                block = block.next();
                ++number;
            } else {
                break;
            }
        }
        if (offset < lineStart || (block.next().isValid() && offset >= lineStart + block.length() + 1))
            number = -1;
    }
    if (number < 0) {
        int low = 0;
        int high = document->blockCount() - 1;
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            if (document->findBlockByNumber(middle).position() + middle <= offset)
                low = middle;
            else
                high = middle - 1;
        }
        number = low;
        block = document->findBlockByNumber(low);
        lineStart = block.position() + low;
    }
    locatedNumber = number;
    locatedPosition = lineStart - number;
    const int position = offset - number;
    const int lineEnd = locatedPosition + block.length() - 1;
    if (position > lineEnd)
        return {lineEnd, true};
    return {position, false};
}

QString EditBuffer::Between(Place start, Place end) const
{
    if (start.position > end.position || (start.position == end.position && (start.insideBreak || !end.insideBreak)))
        return QString();
    // Read from the lines themselves: a cursor put there would lay both lines out.
    QString text;
    QTextBlock block = Document()->findBlock(start.position);
    for (int lineStart = block.position(); block.isValid() && lineStart < end.position; block = block.next()) {
        const int lineEnd = lineStart + block.length() - 1; // the position of its break
        const int from = std::max(start.position, lineStart);
        text += QStringView(block.text()).mid(from - lineStart, std::min(end.position, lineEnd) - from);
        if (end.position > lineEnd)
            text += QStringLiteral("\r\n");
        lineStart = lineEnd + 1;
    }
    if (start.insideBreak)
        text.remove(0, 1);
    if (end.insideBreak)
        text += QLatin1Char('\r');
    return text;
}

QString EditBuffer::Text() const
{
    return WithLineBreaks(Document()->toRawText());
}

QString EditBuffer::Mid(int offset, int length) const
{
    if (length <= 0 || offset < 0)
        return QString();
    return Between(Locate(offset), Locate(offset + length));
}

int EditBuffer::SelStart() const
{
    return ToOffset(Cursor().selectionStart());
}

void EditBuffer::SetSelStart(int offset)
{
    QTextCursor cursor = Cursor();
    cursor.setPosition(Locate(offset).position);
    SetCursor(cursor);
}

int EditBuffer::SelLength() const
{
    const QTextCursor cursor = Cursor();
    return ToOffset(cursor.selectionEnd()) - ToOffset(cursor.selectionStart());
}

void EditBuffer::SetSelLength(int length)
{
    const int start = SelStart();
    SetSelection(start, start + std::max(length, 0));
}

QString EditBuffer::SelText() const
{
    return WithLineBreaks(Cursor().selectedText());
}

void EditBuffer::ReplaceSelection(const QString &text)
{
    if (ReadOnly())
        return;
    QTextCursor cursor = Cursor();
    const bool changes = cursor.hasSelection() || !text.isEmpty();
    cursor.beginEditBlock();
    cursor.insertText(text); // CR LF, CR and LF each become one line break
    // Text typed right after an insertion would join its undo step; a step of another kind
    // at the end of the block keeps the two apart.
    if (changes)
        Document()->appendUndoItem(new UndoBoundary);
    cursor.endEditBlock();
    SetCursor(cursor);
}

void EditBuffer::SetSelection(int start, int end)
{
    QTextCursor cursor = Cursor();
    cursor.setPosition(Locate(start).position);
    cursor.setPosition(Locate(end).position, QTextCursor::KeepAnchor);
    SetCursor(cursor);
}

std::pair<int, int> EditBuffer::Selection() const
{
    const int start = SelStart();
    return {start, start + SelLength()};
}

int EditBuffer::LineCount() const
{
    return Document()->blockCount();
}

int EditBuffer::LineOfOffset(int offset) const
{
    return Document()->findBlock(Locate(offset).position).blockNumber();
}

int EditBuffer::LineStart(int line) const
{
    if (line == -1)
        line = Cursor().block().blockNumber();
    const QTextBlock block = Document()->findBlockByNumber(line);
    return block.isValid() ? block.position() + line : -1;
}

bool EditBuffer::CanUndo() const
{
    return Document()->isUndoAvailable();
}

void EditBuffer::Undo()
{
    QTextCursor cursor = Cursor();
    Document()->undo(&cursor);
    SetCursor(cursor);
}

void EditBuffer::EmptyUndo()
{
    Document()->clearUndoRedoStacks();
}
