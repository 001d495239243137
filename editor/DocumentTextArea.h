#pragma once

#include <QPlainTextEdit>

// The document window's text area. It holds stand-ins for the characters that the text
// document takes or shows as breaks; text leaving it through the clipboard or a drag carries the
// characters themselves, and text coming in is held the same way.
class DocumentTextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;
};
