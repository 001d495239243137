#pragma once

#include <QString>

// Operating-system services behind one interface, so the rest of the program stays portable.
namespace modAPI {

// The user's home folder, ending in the native separator.
QString HomeFolder();

// True when two paths name the same file under the file system's rule for letter case
// (case-sensitive on Linux). The one comparison used for open documents, the recent list
// and Save As checks.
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

// Puts folder in front of the process's PATH, keeping each entry once.
void PrependToSearchPath(const QString &folder);

// Makes folder the current working folder; false when it cannot be entered, with the
// system's error number in *error when asked.
bool ChangeWorkingFolder(const QString &folder, int *error = nullptr);

// The system's text for an error number ("No such file or directory").
QString ErrorDescription(int error);

} // namespace modAPI
