#pragma once

#include "editor/OpenDocuments.h"
#include "document/FindHandler.h"

class SettingsStore;
class frmMain;

// The program's state: its main window, open documents, find engine and settings store.
// main() makes one for the run; a test makes its own to start from a clean state, and the
// newest one alive is the current one.
class Application {
public:
    Application();
    ~Application();
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    // The newest application alive; one is made on first use when none is.
    static Application &Current();

    // The main window, or nullptr before it is made and after it is gone.
    frmMain *MainWindow() const { return mainWindow; }
    OpenDocuments &Documents() { return documents; }
    FindHandler &Find() { return finder; }
    SettingsStore &Settings() const;

private:
    friend class frmMain; // registers itself while it exists
    void SetMainWindow(frmMain *window) { mainWindow = window; }

    Application *previous;
    frmMain *mainWindow = nullptr;
    OpenDocuments documents;
    FindHandler finder;
};
