#pragma once

#include <QByteArray>
#include <QString>

namespace modAPI {

// What a write came to: on failure the operating system's error number and its text.
struct WriteOutcome {
    bool ok = true;
    int errorNumber = 0;
    QString description;
    // Set, with nothing written, when the path is a symlink to a file that does not exist
    // and creating that file was not allowed: the file the link points to.
    QString missingTarget;
};

// What a write does when the path is a symlink whose target does not exist.
enum class MissingLinkTarget { Create, Refuse };

// Replaces the contents of the file at path with bytes so that the old contents survive any
// failure. A file with one name gets a temporary file "NAME.XXXXXX" beside it, synced and
// renamed over it, carrying the old file's owner, mode (setgid included), user extended
// attributes and ACL; temporaries and backups of ours that a killed save of the same file
// left behind are removed once the file is whole. A file with several hard links is written in place, so that every
// name keeps the new text, after a backup copy that is read back and compared; a failed
// write puts the old bytes back. A symlink is written through (the link stays); a cyclic
// one is refused (ELOOP); a dangling one gets its target created only with
// MissingLinkTarget::Create. A path that exists but is not a regular file is refused and
// left untouched. A write past the process's file size limit fails with EFBIG.
WriteOutcome WriteFileSafely(const QString &path, const QByteArray &bytes,
                                 MissingLinkTarget missing = MissingLinkTarget::Create);

// Replaces the file at path, in a private folder of this user's, with a new file of mode
// 0600 holding bytes: a temporary "NAME.XXXXXX" beside it is created exclusively, written,
// synced once and renamed over path. Nothing is ever written through a link: whatever sits
// at path and is not a regular file of this user (a symlink, a FIFO, a folder, another
// user's file) is refused, ELOOP for a symlink and EEXIST otherwise, and left as it is.
WriteOutcome WritePrivateFile(const QString &path, const QByteArray &bytes);

// Creates the file path, mode 0600, holding bytes synced to the disk; never follows a link
// and never replaces anything: EEXIST when the name is taken.
WriteOutcome WriteNewFile(const QString &path, const QByteArray &bytes);

// The failed outcome for errorNumber (EIO when it is 0), with the system's text for it.
WriteOutcome FailedWrite(int errorNumber);

} // namespace modAPI
