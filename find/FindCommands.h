#pragma once

#include <QString>

class frmPad;

// The find commands, with what the user sees of them.

// One find step: the match selected and its document given the focus, or the "Cannot find"
// message. False when nothing was found or no document is active.
bool FindInActiveDocument();

// Replaces the last match, when it is still selected, with replacement and finds the next.
bool ReplaceInActiveDocument(const QString &replacement);

// Edit > Find Next in document: the next match, or the Find window while there is nothing
// to find yet.
void FindNext(frmPad &document);
