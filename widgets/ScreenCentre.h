#pragma once

class QWidget;

// Centres window, a top-level window of fixed size, on the primary screen: at once by its
// own size, and once more when the window manager has put its frame around it (only then
// is the frame known), so that the frame, title bar included, stands in the middle. A
// window the user moves afterwards stays where it was put.
void CentreOnScreen(QWidget *window);
