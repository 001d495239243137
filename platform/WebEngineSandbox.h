#pragma once

#include <QtGlobal>

#include <unistd.h>

// The web engine's sandbox cannot start for the root user; everyone else keeps it.
inline void DisableWebEngineSandboxForRoot()
{
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}
