#pragma once

#include "document/DocumentModes.h"

#include <QString>

class Frame;
class frmPad;

// Every way of opening a file ends in OpenDocumentFile: it reuses the document that already
// shows the file, refuses unreadable and oversized files with a message, and records the
// file in the recent list.
void OpenDocumentFile(const QString &path);
// Every new document without a file starts here: captioned "Untitled:" + its ID, in
// environment, holding text (lines ending in CR LF) with the caret at caret, not modified,
// shown in the main window. nullptr while there is no main window.
frmPad *NewUntitledDocument(DocumentEnvironment environment, const QString &text = QString(), int caret = 0);
// File > Open: the frame's Open dialog, then OpenDocumentFile.
void ShowOpenDialog(Frame &frame);

// Puts path at the top of the recent list and rebuilds every recent-file menu.
void AddRecentFile(const QString &path);
// Shows the stored recent list in the main window's and every document's File menu.
void RebuildRecentMenus();
