#pragma once

#include <QList>

class QAction;
class QMenu;
class QWidget;

// The menus of a document window, in menu-bar order, and the items the window works with.
// Items whose commands are not wired here do nothing.
struct PadMenus {
    QList<QMenu *> bar;

    QMenu *mnuFile = nullptr;
    QAction *mnuFileNew = nullptr;
    QAction *mnuFileOpen = nullptr;
    QAction *mnuFileClose = nullptr;
    QAction *mnuFileSave = nullptr;
    QAction *mnuFileSaveAs = nullptr;
    QAction *mnuFilePrint = nullptr;
    QAction *mnuFileExit = nullptr;
    QList<QAction *> mnuRecentFile; // 0 is the separator, 1 ... 5 the files

    QMenu *mnuEdit = nullptr;
    QAction *mnuEditCut = nullptr;
    QAction *mnuEditCopy = nullptr;
    QAction *mnuEditPaste = nullptr;
    QAction *mnuEditUndo = nullptr;
    QAction *mnuEditFind = nullptr;
    QAction *mnuEditFindNext = nullptr;
    QAction *mnuEditReplace = nullptr;
    QAction *mnuEditSelectAll = nullptr;

    QMenu *mnuEnvironment = nullptr;
    QList<QAction *> mnuEnv; // Text, Java, Web

    QMenu *mnuJava = nullptr;
    QList<QAction *> mnuJavaItems; // each item's data is its JavaTemplate
    QMenu *mnuHTML = nullptr;
    QMenu *mnuJSP = nullptr;
    QMenu *mnuServlet = nullptr;

    QMenu *mnuTools = nullptr;
    QAction *mnuToolsCompile = nullptr;
    QAction *mnuToolsRunApp = nullptr;
    QAction *mnuToolsViewApplet = nullptr;
    QAction *mnuToolsViewPage = nullptr;
    QAction *mnuToolsSep1 = nullptr;
    QAction *mnuToolsCommandPrompt = nullptr;
    QAction *mnuToolsOptions = nullptr;

    QMenu *mnuWindow = nullptr;
    QAction *mnuWindowCascade = nullptr;
    QAction *mnuWindowTile = nullptr;
    QAction *mnuWindowArrange = nullptr;

    QMenu *mnuHelp = nullptr;
    QAction *mnuHelpJava = nullptr;
    QAction *mnuHelpServlet = nullptr;
    QAction *mnuHelpSep = nullptr;
    QAction *mnuHelpAbout = nullptr;
};

PadMenus BuildPadMenus(QWidget *owner);
