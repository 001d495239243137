#pragma once

#include <QString>

#include <optional>

// The path of an open request "open(" + path + ")": the exact, case-sensitive prefix and
// suffix are required. Anything else is refused (nullopt). "open()" asks for the empty path.
std::optional<QString> ParseOpenRequest(const QString &request);
