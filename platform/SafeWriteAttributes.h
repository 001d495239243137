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
// Marks the file open at descriptor as being rewritten in place, with backup holding its old
// bytes and newHash the SHA-256 of the bytes it is to hold; the mark goes once it holds them.
void MarkRewriting(int descriptor, const QString &backup, const QByteArray &newHash);
void UnmarkRewriting(int descriptor);
// The backup that the mark on the file at path names, when that backup is still a temporary
// of ours made for one of the file's names, with *newHash the hash the mark recorded; ""
// without such a mark.
QString RewritingBackup(const QString &path, QByteArray *newHash);

// The name that the temporary "NAME.XXXXXX" at path was made for.
QString TemporaryFor(const QString &temporary);

// Deletes what a killed save of path left beside it: files named path + "." + six letters
// or digits, owned by this user, that carry our mark for path (temporaries of a replace and
// backups of an in-place write alike). A file system without user
// extended attributes keeps no marks, so nothing is deleted there.
void RemoveStaleTemporaries(const QString &path);

} // namespace modAPI
