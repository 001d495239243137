#pragma once

#include <functional>

class QWidget;

// Runs framed once, as soon as the window manager has put its frame around window, a
// top-level window: only then are the frame's size and margins known, for a window that
// places or sizes itself by its frame. Without a window manager it never runs, and the
// frame is the window itself.
void WhenFramed(QWidget *window, std::function<void()> framed);
