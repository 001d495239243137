#pragma once

#include "document/EditBuffer.h"

#include <QTextDocument>

// An EditBuffer without a window: its own text document, selection and scroll position.
// The editing logic runs on it unchanged, in tests and benchmarks.
class DocumentBuffer : public EditBuffer {
    Q_OBJECT
public:
    explicit DocumentBuffer(const QString &text = QString(), QObject *parent = nullptr);

    void Cut() override;
    void Copy() override;
    void Paste() override;

    int VerticalScrollPosition() const override { return firstVisibleLine; }
    void ScrollTo(int line) override { firstVisibleLine = line; }

    QTextDocument *Document() const override { return document; }

protected:
    QTextCursor Cursor() const override { return cursor; }
    void SetCursor(const QTextCursor &newCursor) override { cursor = newCursor; }

private:
    QTextDocument *document;
    QTextCursor cursor;
    int firstVisibleLine = 0;
};
