#pragma once

#include <optional>

// The main window's bounds as the settings keep them, in twips (1440 per inch).
struct WindowBounds {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

// The stored bounds for a screen of the given size in twips, each value checked against
// its range (1 ... size - 1 for width and height, 0 ... size - 100 for the edges) and
// replaced by its default (60 % of the screen for the size, 5 % for the edges) when absent
// or out of range. Bounds and defaults are rounded half to even.
WindowBounds StoredWindowBounds(double screenWidth, double screenHeight);

// Writes WindowState and, for a window in its normal state, its bounds (WindowHeight,
// WindowWidth, WindowLeft, WindowTop) with one replace of the settings file; false when
// the file could not be written.
bool SaveWindowSettings(bool maximized, const std::optional<WindowBounds> &bounds);
