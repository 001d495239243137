#pragma once

#include <QCursor>
#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

// Shows the wait or busy pointer for as long as it lives, so every way out restores it.
// A guard inside another keeps the outer one's pointer, and while none of the program's
// windows shows there is nothing to show a pointer on: such a guard changes nothing, which
// also spares the first start the loading of a pointer nobody could see.
class PointerGuard {
public:
    explicit PointerGuard(Qt::CursorShape shape) : shown(QGuiApplication::overrideCursor() == nullptr && AnyWindowShown())
    {
        if (shown)
            QGuiApplication::setOverrideCursor(QCursor(shape));
    }
    ~PointerGuard()
    {
        if (shown)
            QGuiApplication::restoreOverrideCursor();
    }
    PointerGuard(const PointerGuard &) = delete;
    PointerGuard &operator=(const PointerGuard &) = delete;

    // Loads shape's picture now (themes keep animated pointers of several megabytes), so that
    // its first guard does not; meant for a quiet moment after the window has been drawn.
    // The platform loads a picture when a window first takes it and keeps it for the run; a
    // window that is never shown takes it unseen.
    static void Prepare(Qt::CursorShape shape)
    {
        QWindow window;
        window.create();
        window.setCursor(QCursor(shape));
    }

private:
    static bool AnyWindowShown()
    {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        return std::any_of(windows.cbegin(), windows.cend(), [](const QWindow *window) { return window->isVisible(); });
    }

    bool shown;
};
