#pragma once

#include <optional>

class QKeyEvent;

namespace modAPI {

// The digit (0-9) written on the main keyboard's key that was pressed, whatever Shift or the
// layout made it type ("!" or "@" on a US layout with Shift); nullopt for every other key,
// the keypad's digits included.
std::optional<int> MainKeyboardDigit(const QKeyEvent &event);

} // namespace modAPI
