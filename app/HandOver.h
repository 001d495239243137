#pragma once

#include <QStringList>

#include <optional>

// Hands paths to the running editor, one open request each, and says on standard error which
// it refused or left unanswered. nullopt when no editor answers, so this start becomes the
// editor; otherwise the exit code: 0 when every path was accepted, 1 otherwise.
std::optional<int> HandOverToRunningEditor(const QStringList &paths);
