#pragma once

#include "document/EditBuffer.h"

class QPlainTextEdit;

// The EditBuffer of a document window's text area.
class TextAreaBuffer : public EditBuffer {
    Q_OBJECT
public:
    explicit TextAreaBuffer(QPlainTextEdit *textArea);

    void Cut() override;
    void Copy() override;
    void Paste() override;

    int VerticalScrollPosition() const override;
    void ScrollTo(int line) override;

    QTextDocument *Document() const override;
    bool ReadOnly() const override;

protected:
    QTextCursor Cursor() const override;
    void SetCursor(const QTextCursor &cursor) override;

private:
    QPlainTextEdit *area;
};
