#pragma once

#include <QString>

#include <optional>

class EditBuffer;

// The status bar's "Ln L : Col C" for the caret. While a selection is being extended the
// end that moved is reported: the start when it differs from lastSelStart (or the end is at
// offset 0), else the end. lastSelStart becomes the selection start.
QString LineColumnText(const EditBuffer &buffer, int &lastSelStart);

// Where Go To Line puts the caret for the answer typed: the start of that line (rounded half
// to even), offset 0 for line 1 or below, the end of the text past the last line; nullopt
// when the answer is not a number.
std::optional<int> GoToLineOffset(const EditBuffer &buffer, const QString &answer);
