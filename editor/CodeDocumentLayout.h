#pragma once

#include <QPlainTextDocumentLayout>

// The text area's layout, told of a change by the range that the change covers in the new
// text. The plain layout takes the removed and the added characters together as that range,
// so a change inside one line, or new colours of a line (reported as the whole line replaced
// by itself), reaches into the lines after it: those lose their layout and the whole area is
// repainted, at every keystroke. Here one line's change lays out and repaints that line, and
// lays it out once: the plain layout measures a line before laying it out, which costs a
// second layout when new colours have just taken its old one away.
class CodeDocumentLayout : public QPlainTextDocumentLayout {
    Q_OBJECT
public:
    explicit CodeDocumentLayout(QTextDocument *document);

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    int blocks; // the document's lines at the last change
};
