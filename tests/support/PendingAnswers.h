#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtTest>

// The answers to modal windows that a test queued and that have not run yet. An answer left
// over when its test ends fails that test and is cancelled, so it never fires in a later one.
namespace PendingAnswers {

struct Answer {
    QPointer<QTimer> timer; // stopped once it has answered
    QString window; // the class of window it waits for
};

inline QList<Answer> &All()
{
    static QList<Answer> answers;
    return answers;
}

inline void Add(QTimer *timer, const QString &window)
{
    All().removeIf([](const Answer &answer) { return answer.timer.isNull() || !answer.timer->isActive(); });
    All().append({timer, window});
}

// Cancels every answer still waiting and fails the running test for each one.
inline void FailUnanswered()
{
    const QList<Answer> answers = std::exchange(All(), {});
    for (const Answer &answer : answers) {
        if (answer.timer.isNull() || !answer.timer->isActive())
            continue; // answered, or already failed at its deadline
        answer.timer->stop();
        delete answer.timer.data();
        QTest::qFail(qPrintable(QStringLiteral("The %1 this test waited for never appeared").arg(answer.window)),
                     __FILE__, __LINE__);
    }
}

} // namespace PendingAnswers
