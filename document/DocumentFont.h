#pragma once

#include <QFont>
#include <QFontMetricsF>

// The font of a document's text, on screen and on paper: "Courier New" where installed,
// else the system's fixed-pitch font, at the given size.
QFont DocumentFont(qreal pointSize);

// Tabs stop every eight characters, on screen and on paper alike.
inline constexpr int TabStopColumns = 8;

// The distance between tab stops in the units of metrics.
qreal TabStopDistance(const QFontMetricsF &metrics);
