#pragma once

#include <QString>

namespace modAPI {

// Asks the desktop to open target (a file path or a web address) with its default program:
// runs "xdg-open target" without a shell, in workingDirectory unless it is "". Success when
// the opener exits with status 0 or is still running after a few seconds (it may stay for as
// long as the browser it started); failure when it cannot start or exits otherwise. The
// interface keeps painting meanwhile but takes no input. An opener still running is never
// stopped by us.
bool OpenWithDefaultHandler(const QString &target, const QString &workingDirectory);

} // namespace modAPI
