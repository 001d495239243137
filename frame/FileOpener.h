#pragma once

#include "document/DocumentModes.h"

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QMimeData;
class frmPad;
struct DocumentRead;

// Every way of opening a file ends in OpenDocumentFile: it reuses the document that already
// shows the file, refuses unreadable and oversized files with a message, and records the
// file in the recent list.
void OpenDocumentFile(const QString &path);
// What the user is told when reading path gave no document; "" when it did.
QString ReadFailureText(const DocumentRead &read, const QString &path);
// What the user is told when path opens read-only.
QString ReadOnlyText(const QString &path);
// Every new document without a file starts here: captioned "Untitled:" + its ID, in
// environment, holding text (lines ending in CR LF) with the caret at caret, not modified,
// shown in the main window.
frmPad *NewUntitledDocument(DocumentEnvironment environment, const QString &text = QString(), int caret = 0);
// Opens the files of a drop in list order; a drop without files is ignored.
void OpenDroppedFiles(const QMimeData *data);
// File > Open: the main window's Open dialog, then OpenDocumentFile.
void ShowOpenDialog();

// Puts path at the top of the recent list and rebuilds every recent-file menu.
void AddRecentFile(const QString &path);
// Shows the stored recent list in the main window's and every document's File menu.
void RebuildRecentMenus();

// Fills recent-file menu items (0 is the separator, 1 ... 5 the files) with entries:
// "&" + n + " " + path. The separator stays once shown. A click opens the item's file.
void ShowRecentItems(const QList<QAction *> &items, const QStringList &entries);
void ConnectRecentItems(const QList<QAction *> &items);

// The folder part of a path, up to and including its last "/"; "" without one.
QString FolderOf(const QString &path);
