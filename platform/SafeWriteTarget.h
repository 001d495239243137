#pragma once

#include <QString>

namespace modAPI {

// Where a write to a path lands once its symlinks are followed.
struct WriteTarget {
    QString path;         // the file to write; empty when errorNumber is set
    int errorNumber = 0;  // ELOOP for a cyclic or too long chain of links, else what a lookup failed with
    bool missing = false; // path is a symlink whose chain ends at a file that does not exist
};

// Follows the chain of symlinks that path starts, link by link (relative links from the
// folder of the link), without creating or changing anything.
WriteTarget FollowLinks(const QString &path);

} // namespace modAPI
