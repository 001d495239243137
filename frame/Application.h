#pragma once

#include "document/FindHandler.h"
#include "editor/OpenDocuments.h"

class Frame;
class QWidget;
class SettingsStore;

// The program's state: its frame, open documents, find engine and settings store, and its
// style (DeferredIconStyle). main() makes one for the run; a test makes its own, so that each starts from a clean state. One
// lives at a time.
class Application {
public:
    Application();
    ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    // The application alive; there must be one.
    static Application &Current();

    // The frame of the documents, or nullptr before it is made and after it is gone.
    Frame *MainFrame() const { return frame; }
    // The frame registers itself while it exists.
    void SetMainFrame(Frame *value) { frame = value; }
    // The window that owns the program's dialogs: the frame's, or nullptr without a frame.
    QWidget *DialogOwner() const;
    OpenDocuments &Documents() { return documents; }
    FindHandler &Find() { return finder; }
    SettingsStore &Settings() const;

private:
    Frame *frame = nullptr;
    OpenDocuments documents;
    FindHandler finder;
};
