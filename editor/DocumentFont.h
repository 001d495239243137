#pragma once

#include <QFont>

// The font of a document's text, on screen and on paper: "Courier New" where installed,
// else the system's fixed-pitch font, at the given size.
QFont DocumentFont(qreal pointSize);
