#pragma once

#include <QCursor>
#include <QGuiApplication>

// Shows the wait or busy pointer for as long as it lives, so every way out restores it.
class PointerGuard {
public:
    explicit PointerGuard(Qt::CursorShape shape) { QGuiApplication::setOverrideCursor(QCursor(shape)); }
    ~PointerGuard() { QGuiApplication::restoreOverrideCursor(); }
    PointerGuard(const PointerGuard &) = delete;
    PointerGuard &operator=(const PointerGuard &) = delete;
};
