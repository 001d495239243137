#include "app/OpenQueue.h"

#include <QGuiApplication>

namespace {

// How often a modal window is looked at again while files wait for it to close.
constexpr int ModalRetryMilliseconds = 100;

} // namespace

OpenQueue::OpenQueue(Opener fileOpener, QObject *parent) : QObject(parent), opener(std::move(fileOpener))
{
    next.setSingleShot(true);
    connect(&next, &QTimer::timeout, this, &OpenQueue::Open);
}

void OpenQueue::Add(const QString &path)
{
    waiting.append(path);
    if (!opening)
        next.start(0);
}

void OpenQueue::Open()
{
    // A file's message box runs its own event loop, in which this must not start again.
    if (opening)
        return;
    if (QGuiApplication::modalWindow() != nullptr) {
        next.start(ModalRetryMilliseconds);
        return;
    }
    opening = true;
    while (!waiting.isEmpty() && QGuiApplication::modalWindow() == nullptr)
        opener(waiting.takeFirst());
    opening = false;
    if (!waiting.isEmpty())
        next.start(ModalRetryMilliseconds);
}
