#pragma once

#include <QString>

namespace modAPI {

// The permission bits (read, write and execute for owner, group and others, with setuid,
// setgid and sticky) of the file at path, following symlinks; -1 when it cannot be read.
int PermissionBits(const QString &path);

// Makes an empty file at path with exactly the permission bits mode, whatever the umask.
// False, with nothing made, when path names anything already (a dangling symlink included)
// or the file cannot be made.
bool CreateEmptyFile(const QString &path, int mode);

// Gives the file at path (through symlinks) the permission bits mode; false when it cannot.
bool SetPermissionBits(const QString &path, int mode);

} // namespace modAPI
