#pragma once

#include <QString>

// What the user typed, made safe to put between a generated page's or descriptor's tags:
// "&", "<" and ">" as their entities, so the text reads back as typed.
QString EscapedText(const QString &text);

// The same for a double-quoted attribute value, where '"' becomes "&quot;" as well.
QString EscapedAttribute(const QString &text);
