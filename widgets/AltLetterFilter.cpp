#include "widgets/AltLetterFilter.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The widgets that type a key's text, and those that hand their keys to a line edit inside
// without passing them through the application again.
bool TypesText(const QObject *object)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(object))
        return combo->isEditable();
    return qobject_cast<const QLineEdit *>(object) || qobject_cast<const QPlainTextEdit *>(object)
        || qobject_cast<const QTextEdit *>(object) || qobject_cast<const QAbstractSpinBox *>(object);
}

} // namespace

AltLetterFilter::AltLetterFilter(QObject *parent) : QObject(parent)
{
}

bool AltLetterFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        // Keys without text (arrows, Home, End) keep their work with Alt.
        if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) && !key->text().isEmpty()
            && TypesText(watched))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
