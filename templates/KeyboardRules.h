#pragma once

#include "templates/CodeFormat.h"

class EditBuffer;

// What the Tab, Enter and Home keys do to a document's text. The document window calls these
// from its key handling and swallows the key it handed over.

// A typed Tab (Shift+Tab when shiftHeld): with a selection, indents or outdents every line it
// covers by one of the format's indent units as one undoable change and leaves those lines
// selected whole; with a caret, inserts a unit or removes the one before (or, at a line start,
// after) it. The first visible line stays where it was.
void TypedTab(EditBuffer &buffer, const CodeFormat &format, bool shiftHeld);

// A typed Enter: replaces the selection by a line break that carries the current line's
// indentation to the new line (or, at a line start, to the new line above).
void TypedEnter(EditBuffer &buffer, const CodeFormat &format);

// The Home key: toggles the caret between the line's first non-blank character and the line
// start, clearing any selection. Returns false, changing nothing, when Shift or Ctrl is held:
// the text area then does its ordinary Home.
bool HomeKey(EditBuffer &buffer, bool shiftHeld, bool controlHeld);
