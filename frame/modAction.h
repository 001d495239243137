#pragma once

#include "document/DocumentModes.h"

#include <QString>

class EditBuffer;
class frmPad;

// Commands shared by the menus and the toolbar; without a document they act on the active one.

// The active document of the main window, or nullptr.
frmPad *ActiveDocument();

enum class EditCommand { Cut, Copy, Paste, CanUndo, Undo, EmptyUndo };
// Sends command to a document's text area; the answer is non-zero when asked whether
// something can be undone and it can.
int SendEditMessage(EditBuffer &buffer, EditCommand command);
// The same on the active document; 0 without one.
int SendEditMessage(EditCommand command);

// The Java source readers on the active document's text ("" without one).
QString FindClassName();
QString FindPackageName(bool AddDot);
QString QualifiedClassName();
