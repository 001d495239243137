#include "editor/DocumentTextArea.h"

#include "document/DocumentFile.h"

#include <QMimeData>

QMimeData *DocumentTextArea::createMimeDataFromSelection() const
{
    QMimeData *data = QPlainTextEdit::createMimeDataFromSelection();
    if (data != nullptr && data->hasText())
        data->setText(WithoutStandIns(data->text()));
    return data;
}

void DocumentTextArea::insertFromMimeData(const QMimeData *source)
{
    if (source == nullptr || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QMimeData held;
    held.setText(WithStandIns(source->text()));
    QPlainTextEdit::insertFromMimeData(&held);
}
