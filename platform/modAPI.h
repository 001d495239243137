#pragma once

#include <QString>

class QFile;

// Operating-system services behind one interface, so the rest of the program stays portable.
namespace modAPI {

// The user's home folder, ending in the native separator.
QString HomeFolder();

// The path with "." and ".." taken out and every symbolic link resolved; for a file that
// does not exist, its folder's canonical path and its name. A relative path is only cleaned:
// it names no file (an untitled document's caption).
QString CanonicalPath(const QString &path);

// True when two paths name the same file: their canonical paths are equal under the file
// system's rule for letter case (case-sensitive on Linux). The one comparison used for open
// documents, the recent list and Save As checks.
bool SamePath(const QString &first, const QString &second);

// The per-user folder for untitled previews and run scripts, ending in "/":
// $XDG_RUNTIME_DIR/korvel, else <system temp>/korvel-<uid>. With create set it is made
// with mode 0700 when missing. Returns "" when the folder is missing (create unset) or is
// not a private folder of this user (owned by another user, a symlink, or open to others).
QString PerUserTempFolder(bool create);

// Removes the per-user temp folder when it is empty; anything else is left alone.
void RemovePerUserTempFolderIfEmpty();

// The per-user folder for recovery files, ending in "/": $XDG_STATE_HOME/korvel, else
// ~/.local/state/korvel. With create set, it and its missing parents are made with mode
// 0700. Returns "" as PerUserTempFolder does.
QString PerUserStateFolder(bool create);

// True when path is a folder (symbolic links followed) that belongs to this user: one that
// another user made, such as /tmp/WEB-INF, must not decide what runs for this user.
bool IsUsersFolder(const QString &path);

// Puts the SDK folder in front of the process's PATH, keeping each entry once. A folder an
// earlier call brought onto PATH leaves it again, so PATH stays the one the program started
// with plus the latest SDK folder; a folder that was on PATH already is never taken off.
void PrependToSearchPath(const QString &folder);

// True when something is at path, even a symbolic link to nothing.
bool NameTaken(const QString &path);

// Opens file for reading at path when that is a regular file (links followed), without ever
// waiting on a FIFO or device; false, with file closed, for anything else.
bool OpenRegularFile(QFile &file, const QString &path);

// The current working folder, "" when it cannot be read.
QString WorkingFolder();

// Makes folder the current working folder; false when it cannot be entered, with the
// system's error number in *error when asked.
bool ChangeWorkingFolder(const QString &folder, int *error = nullptr);

// The system's text for an error number ("No such file or directory").
QString ErrorDescription(int error);

} // namespace modAPI
