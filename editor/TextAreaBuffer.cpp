#include "editor/TextAreaBuffer.h"

#include <QPlainTextEdit>
#include <QScrollBar>

TextAreaBuffer::TextAreaBuffer(QPlainTextEdit *textArea) : EditBuffer(textArea), area(textArea)
{
    ConnectChangeNotice();
}

void TextAreaBuffer::Cut()
{
    area->cut();
}

void TextAreaBuffer::Copy()
{
    area->copy();
}

void TextAreaBuffer::Paste()
{
    area->paste();
}

// Without word wrap the vertical scroll bar counts lines.
int TextAreaBuffer::VerticalScrollPosition() const
{
    return area->verticalScrollBar()->value();
}

void TextAreaBuffer::ScrollTo(int line)
{
    area->verticalScrollBar()->setValue(line);
}

QTextDocument *TextAreaBuffer::Document() const
{
    return area->document();
}

bool TextAreaBuffer::ReadOnly() const
{
    return area->isReadOnly();
}

QTextCursor TextAreaBuffer::Cursor() const
{
    return area->textCursor();
}

void TextAreaBuffer::SetCursor(const QTextCursor &cursor)
{
    area->setTextCursor(cursor);
}
