#pragma once

#include <QApplication>

// Shows the wait or busy pointer for as long as it lives, so every way out restores it.
class PointerGuard {
public:
    explicit PointerGuard(Qt::CursorShape shape) { QApplication::setOverrideCursor(shape); }
    ~PointerGuard() { QApplication::restoreOverrideCursor(); }
    PointerGuard(const PointerGuard &) = delete;
    PointerGuard &operator=(const PointerGuard &) = delete;
};
