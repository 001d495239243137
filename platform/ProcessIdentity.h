#pragma once

#include <QString>

namespace modAPI {

// A process as the system knows it: a process number alone is reused, so its start time
// and the boot it started in tell a later process with the same number apart.
struct ProcessIdentity {
    qint64 pid = 0;
    quint64 started = 0; // clock ticks after boot
    QString boot;        // the kernel's boot id

    bool operator==(const ProcessIdentity &) const = default;
};

ProcessIdentity CurrentProcess();

// True while the process still runs (a zombie counts as ended). A process whose start
// cannot be read counts as running when its number is taken, so nothing of a live editor
// is ever offered as left behind.
bool IsRunning(const ProcessIdentity &process);

} // namespace modAPI
