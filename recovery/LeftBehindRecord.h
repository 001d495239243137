#pragma once

#include "platform/FileClaim.h"
#include "recovery/RecoveryRecord.h"

#include <vector>

// A recovery file that an editor no longer running left in the state folder, claimed by this
// editor for as long as the object lives, so that another editor starting at the same moment
// never offers it as well.
class LeftBehindRecord {
public:
    enum class Condition {
        Intact,
        Damaged,  // cut short or altered: Contents() holds what could be read
        TooLarge, // past LargestRecord(): only its header was read, for the name of its file
        NotAFile, // a link, FIFO or other thing at a recovery file's name: nothing was read
    };

    // The recovery files of editors no longer running, oldest first, each claimed now. Those
    // that another editor has claimed are left out, and empty ones (which an editor killed
    // while making one could leave) are removed.
    static std::vector<LeftBehindRecord> ClaimAll();
    // The largest recovery file that is read: the text of the largest document the opener
    // takes, as a recovery file holds it (UTF-8 with CR LF line ends, so up to twice the
    // bytes on disk), with room for its header.
    static qint64 LargestRecord();

    QString Path() const { return claim.Path(); }
    Condition State() const { return condition; }
    const RecoveryRead &Contents() const { return contents; }
    // Deletes the recovery file (a link itself, never what it leads to); true when it is gone.
    bool Remove();

private:
    LeftBehindRecord(modAPI::FileClaim claim, Condition condition, RecoveryRead contents);

    modAPI::FileClaim claim;
    Condition condition;
    RecoveryRead contents;
};
