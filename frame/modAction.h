#pragma once

#include "document/DocumentModes.h"

#include <QString>

class frmPad;

// Commands shared by the menus and the toolbar; they act on the active document.

// The active document of the main window, or nullptr.
frmPad *ActiveDocument();

enum class EditCommand { Cut, Copy, Paste, CanUndo, Undo, EmptyUndo };
// Sends command to the active document's text area; the answer is non-zero when asked
// whether something can be undone and it can. 0 without an active document.
int SendEditMessage(EditCommand command);

// Sets the main window's toolbar for state.
void UpdateToolbar(ToolbarState state);

// The Java source readers on the active document's text ("" without one).
QString FindClassName();
QString FindPackageName(bool AddDot);
QString QualifiedClassName();
