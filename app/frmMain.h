#pragma once

#include "commands/CommandMenus.h"
#include "frame/Frame.h"

#include <QList>
#include <QMainWindow>
#include <QStringList>

class Application;
class InstanceServer;
class OpenQueue;
class QAction;
class DeferredFileDialog;
class QLineEdit;
class QMdiArea;
class QMenu;
class QToolBar;
class frmPad;

// The program's one top-level window: the frame of the documents, with the toolbar and the
// menus shown while no document is active. It makes every document, hands it its menus and
// hears what the document asks of the frame.
class frmMain : public QMainWindow, public Frame {
    Q_OBJECT
    Application &program; // first, so the window is registered before its parts are made

public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // Start-up: restores the geometry, gives the toolbar its pictures, puts the SDK folder
    // on the search path, enters the default folder, fills the recent menus and opens the
    // command line's files, in order.
    void Load(const QStringList &commandLinePaths);
    // Starts answering open requests of later starts of the program.
    bool ListenForRequests();

    QMdiArea *Workspace() const { return workspace; }
    QToolBar *Toolbar() const { return toolbar; }
    // The frame's own menus and its actions, the toolbar's included, by object name.
    const CommandMenus &Menus() const { return menus; }
    // Lists the open documents at the end of a Window menu; choosing one activates it.
    void ListWindows(QMenu *menu);

    // The clipboard routine's scratch box: in the toolbar, never shown, made when first asked for.
    QLineEdit *txtTemp();
    // The Open dialog, and the one that locates a command prompt program.
    DeferredFileDialog *CommDlg() const { return openDialog; }
    DeferredFileDialog *CommDlgCW() const { return commandPromptDialog; }

    QWidget *DialogOwner() override { return this; }
    frmPad *ActiveDocument() const override;
    frmPad *CreateDocument() override;
    void ShowDocument(frmPad *document) override;
    QString ChooseFileToOpen() override;
    QString OpenFolder() const override;
    void SetOpenFolder(const QString &folder) override;
    void RecentListChanged() override;
    void SetToolbarState(ToolbarState state) override;
    DeferredFileDialog *CommandPromptLocator() override { return commandPromptDialog; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QLineEdit *temporaryText;
    bool pointersPrepared = false;
    DeferredFileDialog *openDialog;
    DeferredFileDialog *commandPromptDialog;

    CommandSource Source();
    void HearDocument(frmPad *document);
    void BuildToolbar();
    void ShowMenusOf(frmPad *document);
    void RefreshMenuBar();
    void RestoreGeometry();
    void SaveGeometry();
    void ShowSettingsWarning(const QString &text);
    void OpenRequested(const QString &path);

    QMdiArea *workspace;
    QToolBar *toolbar;
    CommandMenus menus;
    // Each toolbar action with the states in which it shows and is enabled.
    QList<std::pair<QAction *, ToolbarButton>> buttons;
    InstanceServer *server;
    OpenQueue *requests;
    QList<QMenu *> barMenus; // the menus of the window whose menus the bar shows
};
