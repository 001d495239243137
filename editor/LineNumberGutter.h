#pragma once

#include <QWidget>

class CodeTextArea;

// The strip left of a text area with the number of each visible line, the caret's line
// standing out.
class LineNumberGutter : public QWidget {
    Q_OBJECT
public:
    explicit LineNumberGutter(CodeTextArea *area);

    // Room for the digits of the area's line count (at least two), with a margin each side.
    int WidthFor(int lineCount) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CodeTextArea *area;
};
