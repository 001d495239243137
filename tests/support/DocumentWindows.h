#pragma once

#include "app/frmMain.h"
#include "editor/OpenDocuments.h"
#include "editor/frmPad.h"
#include "frame/Application.h"
#include "frame/FileOpener.h"
#include "support/TestEnvironment.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>

// A started, shown main window with its own application state and settings file, for tests
// that drive real documents. Going away it drops every document's changes first, so no save
// prompt waits at teardown.
class MainWindowFixture {
public:
    MainWindowFixture()
    {
        window.Load({});
        window.show();
    }
    ~MainWindowFixture()
    {
        for (frmPad *document : program.Documents().All())
            document->SetModified(false);
    }
    MainWindowFixture(const MainWindowFixture &) = delete;
    MainWindowFixture &operator=(const MainWindowFixture &) = delete;

    TestEnvironment environment; // built before the window, so the window reads its settings
    Application program;
    frmMain window;
};

// A new untitled document in the main window, made as the New File command makes it.
inline frmPad *ShowUntitledDocument(DocumentEnvironment environment = DocumentEnvironment::Text)
{
    return NewUntitledDocument(environment);
}

// Opens path the way every command does; the document that shows it, or nullptr.
inline frmPad *OpenFile(const QString &path)
{
    OpenDocumentFile(path);
    return Application::Current().Documents().WithFile(path);
}

// Opens path and gives its text area the keyboard in the active main window, as it is for a
// user about to type; nullptr when the file did not open or the window never became active.
inline frmPad *OpenFocused(MainWindowFixture &fixture, const QString &path)
{
    frmPad *document = OpenFile(path);
    fixture.window.activateWindow();
    if (document == nullptr || !QTest::qWaitForWindowActive(&fixture.window))
        return nullptr;
    document->Text1()->setFocus();
    return QTest::qWaitFor([document] { return document->Text1()->hasFocus(); }) ? document : nullptr;
}

// The menus of a window that are shown, in order: what the menu bar holds while it is active.
inline QList<QMenu *> ShownMenus(const QList<QMenu *> &menus)
{
    QList<QMenu *> shown;
    for (QMenu *menu : menus) {
        if (menu->menuAction()->isVisible())
            shown.append(menu);
    }
    return shown;
}

// Whether a menu of the menu bar is shown.
inline bool Shown(const QMenu *menu)
{
    return menu->menuAction()->isVisible();
}
