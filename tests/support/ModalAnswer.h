#pragma once

#include "support/PendingAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QDeadlineTimer>
#include <QTimer>

#include <chrono>
#include <functional>

// Answers the next modal window that opens: the lambda runs once a modal widget of type
// Window is active, so a test can trigger a command that shows a dialog and fill it in.
// Without one within wait the test fails and whatever modal window holds it up is closed; an
// answer still waiting when the test ends fails that test (TestEnvironment checks) and never
// runs later.
template <typename Window>
void WhenModal(std::function<void(Window *)> answer, std::chrono::milliseconds wait = std::chrono::seconds(30))
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    const QString expected = QString::fromLatin1(Window::staticMetaObject.className());
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, expected, wait, deadline = QDeadlineTimer(wait)] {
        if (auto *window = qobject_cast<Window *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(window);
        } else if (deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
            QTest::qFail(qPrintable(QStringLiteral("No %1 appeared within %2 ms").arg(expected).arg(wait.count())),
                         __FILE__, __LINE__);
            if (QWidget *other = QApplication::activeModalWidget())
                other->close();
        }
    });
    PendingAnswers::Add(timer, expected);
    timer->start();
}

// Presses button on the next message box and keeps its text for the test to check.
inline void AnswerMessageBox(QMessageBox::StandardButton button, QString *text = nullptr,
                             QMessageBox::Icon *icon = nullptr)
{
    WhenModal<QMessageBox>([button, text, icon](QMessageBox *box) {
        if (text)
            *text = box->text();
        if (icon)
            *icon = box->icon();
        box->button(button)->click();
    });
}

// Answers the next message boxes in turn, one button each.
inline void AnswerMessageBoxes(QList<QMessageBox::StandardButton> buttons)
{
    if (buttons.isEmpty())
        return;
    WhenModal<QMessageBox>([buttons](QMessageBox *box) mutable {
        const QMessageBox::StandardButton button = buttons.takeFirst();
        AnswerMessageBoxes(buttons);
        box->button(button)->click();
    });
}

// Picks path in a shown file or folder dialog and accepts it.
inline void ChooseInFileDialog(QFileDialog *dialog, const QString &path)
{
    // A shown dialog leaves its name field alone while the field has the focus.
    if (QWidget *focused = dialog->focusWidget())
        focused->clearFocus();
    dialog->selectFile(path);
    static_cast<QDialog *>(dialog)->accept(); // QFileDialog keeps its override protected
}

// Fills in the next file dialog with path and accepts it; keeps the name it proposed.
inline void ChooseFile(const QString &path, QString *proposed = nullptr)
{
    WhenModal<QFileDialog>([path, proposed](QFileDialog *dialog) {
        if (proposed)
            *proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        ChooseInFileDialog(dialog, path);
    });
}
// Counts, and closes, every modal window that shows up while it lives.
class ModalWatch {
public:
    ModalWatch()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget *window = QApplication::activeModalWidget()) {
                ++seen;
                window->close();
            }
        });
        timer.start();
    }
    int seen = 0;

private:
    QTimer timer;
};
