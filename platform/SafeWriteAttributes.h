#pragma once

#include <QString>

#include <sys/stat.h>

namespace modAPI {

// Gives the new file open at descriptor what the old file at oldPath had: its owner and
// group where this process may set them, then its mode (after the owner, because a change
// of owner clears setgid), its user extended attributes and its access ACL. What cannot be
// copied is left as the new file has it.
void CopyFileAttributes(const QString &oldPath, const struct stat &old, int descriptor);

// Marks the temporary file open at descriptor as ours, made to become the file finalPath.
void MarkTemporary(int descriptor, const QString &finalPath);
// Takes the mark off the file at path once the temporary has become it.
void UnmarkSaved(const QString &path);
// Deletes what a killed save of path left beside it: files named path + "." + six letters
// or digits, owned by this user, that carry our mark for path. A file system without user
// extended attributes keeps no marks, so nothing is deleted there.
void RemoveStaleTemporaries(const QString &path);

} // namespace modAPI
