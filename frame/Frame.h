#pragma once

#include "document/DocumentModes.h"

#include <QString>

class DeferredFileDialog;
class QWidget;
class frmPad;

// What the windows need of the frame that holds the documents, and nothing more. The main
// window implements it; a window reaches it through Application::Current().MainFrame().
class Frame {
public:
    virtual ~Frame() = default;

    // The window that owns the program's dialogs and message boxes.
    virtual QWidget *DialogOwner() = 0;
    // The document whose window is active, or nullptr.
    virtual frmPad *ActiveDocument() const = 0;
    // A new document, not shown yet: numbered, registered, with its menus, heard by the frame.
    virtual frmPad *CreateDocument() = 0;
    // Puts a document made by CreateDocument in the workspace, maximised and active, with the
    // focus in its text area.
    virtual void ShowDocument(frmPad *document) = 0;
    // File > Open's dialog: the file chosen there, or "" when it was cancelled.
    virtual QString ChooseFileToOpen() = 0;
    // The folder the Open dialog shows; setting "" changes nothing.
    virtual QString OpenFolder() const = 0;
    virtual void SetOpenFolder(const QString &folder) = 0;
    // The stored recent list changed: every recent-file menu shows it again.
    virtual void RecentListChanged() = 0;
    // Shows and enables the toolbar's buttons for state.
    virtual void SetToolbarState(ToolbarState state) = 0;
    // The dialog that locates a command prompt program.
    virtual DeferredFileDialog *CommandPromptLocator() = 0;

protected:
    Frame() = default;
    Frame(const Frame &) = delete;
    Frame &operator=(const Frame &) = delete;
};
