#pragma once

#include <optional>

struct KeyboardLocks {
    bool capsLock = false;
    bool numLock = false;
};

namespace modAPI {

// The keyboard's lock indicators where the platform reports them (X11); nullopt elsewhere.
std::optional<KeyboardLocks> KeyboardLockState();

} // namespace modAPI
