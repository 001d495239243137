#pragma once

#include <QString>

// The script that runs a compiled application in a terminal: it announces the class, runs
// it with java, closes with a line of hyphens and waits for Enter so the output stays
// readable. POSIX sh, lines ending in LF.

// text in single quotes for sh, each ' inside written as '\''.
QString ShellQuoted(const QString &text);

// The script for className (read from the source, so quoted: it may hold "$") run with
// classPath (quoted alike; left out when empty) and the user's own arguments appended
// verbatim when there are any.
QString RunScriptText(const QString &className, const QString &classPath, const QString &arguments);

// Writes text to the first of runapp0.bat ... runapp9.bat in folder that can be written;
// that file's path, or "" when none of the ten could be (or folder is "").
QString WriteRunScript(const QString &folder, const QString &text);
