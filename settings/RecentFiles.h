#pragma once

#include <QStringList>

// The recent-file list in the program's settings store: section "Recent Files", keys
// RecentFile1 ... RecentFile5, most recent first, always contiguous from RecentFile1. Paths
// are compared with modAPI::SamePath. These functions change only the store; the window
// layer rebuilds its menus afterwards.

// The values of RecentFile1 ... RecentFile5 in the store's key order, empty ones included;
// none when the section is missing.
QStringList RecentFileEntries();

// Puts path at the top; an older copy of it goes, and at most five entries remain. The
// settings file has it a moment later.
void RecordRecentFile(const QString &path);

// Removes every copy of path (and any empty entry), keeping the others in order.
void ForgetRecentFile(const QString &path);
