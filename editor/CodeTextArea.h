#pragma once

#include "document/DocumentModes.h"
#include "editor/DocumentTextArea.h"

#include <QList>

#include <utility>

class LineNumberGutter;
class SyntaxHighlighter;

// A document's text area, with syntax colours by environment, a gutter of line numbers,
// a band behind the caret's line and the bracket matching the one beside the caret marked.
// Colours and line numbers follow Editor/SyntaxHighlighting and Editor/LineNumbers.
class CodeTextArea : public DocumentTextArea {
    Q_OBJECT
public:
    explicit CodeTextArea(QWidget *parent = nullptr);

    // Colours the text by the environment's rules, while highlighting is on.
    void SetEnvironment(DocumentEnvironment value);
    // Reads the Editor settings again.
    void UpdateSettings();

    SyntaxHighlighter *Highlighter() const { return highlighter; }
    LineNumberGutter *Gutter() const { return gutter; }

    // A line shown in the viewport: its 0-based number and its place in viewport pixels.
    struct VisibleLine {
        int number;
        int top;
        int height;
    };
    // The lines that show between the two heights of the viewport.
    QList<VisibleLine> VisibleLines(int top, int bottom) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void UpdateHighlighting();
    // The number of the last line that fits in the viewport, counted without laying out.
    int LastVisibleLine() const;
    // Repaints the viewport when it shows some of the text from position from up to to.
    void RepaintShown(int from, int to);
    void UpdateGutterWidth();
    void ScrollGutter(const QRect &rect, int dy);
    void MarkCaret();
    void MarkCaretSoon();

    SyntaxHighlighter *highlighter;
    LineNumberGutter *gutter;
    DocumentEnvironment environment = DocumentEnvironment::Text;
    int caretLine = -1;
    bool painted = false;
    // The two brackets the caret marks show, or -1.
    std::pair<int, int> markedBrackets{-1, -1};
    bool marksStale = true;
    bool caretMarksDue = false;
};
