#pragma once

#include <QString>

// The most lines of a compile's report that the message box before Run Application or View
// Applet shows, so that the box fits on the screen and its button stays within reach.
inline constexpr int NotesBoxLines = 20;

// What that message box says of a successful compile's report (lines ending in LF or
// CR LF): the report itself when it has at most NotesBoxLines lines; otherwise its first
// NotesBoxLines lines, how many more there are and where the whole report is.
QString CompileNotesText(const QString &report);
