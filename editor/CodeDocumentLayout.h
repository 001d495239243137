#pragma once

#include <QPlainTextDocumentLayout>

// The text area's layout, told of a change by the range that the change covers in the new
// text. The plain layout takes the removed and the added characters together as that range,
// so a change inside one line, or new colours of a line (reported as the whole line replaced
// by itself), reaches into the lines after it: those lose their layout and the whole area is
// repainted, at every keystroke. Here one line's change lays out and repaints that line.
class CodeDocumentLayout : public QPlainTextDocumentLayout {
    Q_OBJECT
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;
};
