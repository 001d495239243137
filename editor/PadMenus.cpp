#include "editor/PadMenus.h"

#include "app/MenuItem.h"
#include "templates/JavaTemplates.h"

#include <QAction>
#include <QHash>
#include <QMenu>

#include <cstring>

namespace {

void BuildFile(PadMenus &menus, QWidget *owner)
{
    QMenu *file = menus.mnuFile = MakeMenu(owner, "mnuFile", QStringLiteral("&File"));
    menus.mnuFileNew = AddMenuItem(file, "mnuFileNew", QStringLiteral("&New..."), QKeySequence(Qt::CTRL | Qt::Key_N));
    menus.mnuFileOpen = AddMenuItem(file, "mnuFileOpen", QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    menus.mnuFileClose = AddMenuItem(file, "mnuFileClose", QStringLiteral("&Close"), QKeySequence(Qt::CTRL | Qt::Key_F4));
    menus.mnuFileSave = AddMenuItem(file, "mnuFileSave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    menus.mnuFileSaveAs = AddMenuItem(file, "mnuFileSaveAs", QStringLiteral("Save &As..."));
    menus.mnuFilePrint = AddMenuItem(file, "mnuFilePrint", QStringLiteral("&Print..."));
    AddMenuSeparator(file);
    menus.mnuFileExit = AddMenuItem(file, "mnuFileExit", QStringLiteral("E&xit"));
    menus.mnuRecentFile.append(AddMenuSeparator(file, "mnuRecentFile(0)"));
    for (int index = 1; index <= 5; ++index) {
        const QByteArray name = "mnuRecentFile(" + QByteArray::number(index) + ')';
        menus.mnuRecentFile.append(AddMenuItem(file, name.constData(), QString()));
    }
    for (QAction *item : std::as_const(menus.mnuRecentFile))
        item->setVisible(false);
}

void BuildEdit(PadMenus &menus, QWidget *owner)
{
    QMenu *edit = menus.mnuEdit = MakeMenu(owner, "mnuEdit", QStringLiteral("&Edit"));
    menus.mnuEditCut = AddMenuItem(edit, "mnuEditCut", QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    menus.mnuEditCopy = AddMenuItem(edit, "mnuEditCopy", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    menus.mnuEditPaste = AddMenuItem(edit, "mnuEditPaste", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    AddMenuSeparator(edit);
    menus.mnuEditUndo = AddMenuItem(edit, "mnuEditUndo", QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    AddMenuSeparator(edit);
    menus.mnuEditFind = AddMenuItem(edit, "mnuEditFind", QStringLiteral("&Find..."), QKeySequence(Qt::CTRL | Qt::Key_F));
    menus.mnuEditFindNext = AddMenuItem(edit, "mnuEditFindNext", QStringLiteral("Find &Next"), QKeySequence(Qt::Key_F3));
    menus.mnuEditReplace = AddMenuItem(edit, "mnuEditReplace", QStringLiteral("&Replace..."), QKeySequence(Qt::CTRL | Qt::Key_R));
    AddMenuSeparator(edit);
    menus.mnuEditSelectAll = AddMenuItem(edit, "mnuEditSelectAll", QStringLiteral("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A));
}

void BuildEnvironment(PadMenus &menus, QWidget *owner)
{
    // The captions name Ctrl+1 to Ctrl+3, which the text area handles itself.
    QMenu *environment = menus.mnuEnvironment = MakeMenu(owner, "mnuEnvironment", QStringLiteral("E&nvironment"));
    const char *captions[] = {"&Text (Ctrl+1)", "&Java (Ctrl+2)", "&Web (Ctrl+3)"};
    for (int index = 0; index < 3; ++index) {
        const QByteArray name = "mnuEnv(" + QByteArray::number(index) + ')';
        QAction *item = AddMenuItem(environment, name.constData(), QString::fromLatin1(captions[index]));
        item->setCheckable(true);
        menus.mnuEnv.append(item);
    }
}

// The Java menu itself for "", else the named submenu, made when its first item comes.
QMenu *JavaParent(QMenu *java, QHash<QByteArray, QMenu *> &submenus, const char *name)
{
    if (name[0] == '\0')
        return java;
    QMenu *&submenu = submenus[name];
    for (const JavaMenu &entry : JavaSubmenus()) {
        if (submenu == nullptr && std::strcmp(entry.objectName, name) == 0)
            submenu = AddSubmenu(java, entry.objectName, QString::fromLatin1(entry.caption));
    }
    return submenu;
}

void BuildJava(PadMenus &menus, QWidget *owner)
{
    QMenu *java = menus.mnuJava = MakeMenu(owner, JavaMainMenu.objectName, QString::fromLatin1(JavaMainMenu.caption));
    QHash<QByteArray, QMenu *> submenus;
    for (const JavaMenuItem &entry : JavaMenuItems()) {
        QMenu *parent = JavaParent(java, submenus, entry.submenu);
        const QByteArray name = entry.index < 0 ? QByteArray(entry.objectName)
                                                : entry.objectName + ('(' + QByteArray::number(entry.index) + ')');
        QAction *item = AddMenuItem(parent, name.constData(), QString::fromLatin1(entry.caption),
                                    QKeySequence(QString::fromLatin1(entry.shortcut)));
        item->setData(static_cast<int>(entry.item));
        menus.mnuJavaItems.append(item);
    }
}

void BuildWebMenus(PadMenus &menus, QWidget *owner)
{
    QMenu *html = menus.mnuHTML = MakeMenu(owner, "mnuHTML", QStringLiteral("HT&ML"));
    AddMenuItem(html, "mnuHTMLHyperlink", QStringLiteral("Insert &Hyperlink"), QKeySequence(Qt::CTRL | Qt::Key_H));
    AddMenuItem(html, "mnuHTMLImage", QStringLiteral("Insert &Image"), QKeySequence(Qt::CTRL | Qt::Key_I));
    AddMenuItem(html, "mnuHTMLSpectrum", QStringLiteral("&Spectrum..."));

    QMenu *jsp = menus.mnuJSP = MakeMenu(owner, "mnuJSP", QStringLiteral("&JSP"));
    AddMenuItem(jsp, "mnuJSPImport", QStringLiteral("I&mport Package"));
    AddMenuItem(jsp, "mnuJSPInclude", QStringLiteral("&Include Page"));
    AddMenuItem(jsp, "mnuJSPScriptlet", QStringLiteral("&Scriptlet"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QMenu *beans = AddSubmenu(jsp, "mnuJSPBeans", QStringLiteral("Java&Beans"));
    AddMenuItem(beans, "mnuJSPUseBean", QStringLiteral("&useBean"));
    AddMenuItem(beans, "mnuJSPSetProperty", QStringLiteral("&setProperty"));
    AddMenuItem(beans, "mnuJSPGetProperty", QStringLiteral("&getProperty"));

    QMenu *servlet = menus.mnuServlet = MakeMenu(owner, "mnuServlet", QStringLiteral("&Servlet"));
    AddMenuItem(servlet, "mnuServletPrintln", QStringLiteral("out.print&ln()"), QKeySequence(Qt::CTRL | Qt::Key_L));
    AddMenuItem(servlet, "mnuServletEncodeURL", QStringLiteral("response.&encodeURL()"), QKeySequence(Qt::CTRL | Qt::Key_E));
    QMenu *cookies = AddSubmenu(servlet, "mnuServletCookies", QStringLiteral("&Cookies"));
    AddMenuItem(cookies, "mnuServletSetCookie", QStringLiteral("&Set Cookie"));
    AddMenuItem(cookies, "mnuServletReadCookies", QStringLiteral("&Read Cookies"));
    QMenu *files = AddSubmenu(servlet, "mnuServletFile", QStringLiteral("&File I/O"));
    AddMenuItem(files, "mnuServletFileRead", QStringLiteral("&Read"));
    AddMenuItem(files, "mnuServletFileWrite", QStringLiteral("&Write"));
    AddMenuItem(files, "mnuServletFileAppend", QStringLiteral("&Append"));
}

void BuildTools(PadMenus &menus, QWidget *owner)
{
    QMenu *tools = menus.mnuTools = MakeMenu(owner, "mnuTools", QStringLiteral("&Tools"));
    menus.mnuToolsCompile = AddMenuItem(tools, "mnuToolsCompile", QStringLiteral("&Compile..."), QKeySequence(Qt::Key_F5));
    menus.mnuToolsRunApp = AddMenuItem(tools, "mnuToolsRunApp", QStringLiteral("&Run Application..."), QKeySequence(Qt::Key_F6));
    menus.mnuToolsViewApplet = AddMenuItem(tools, "mnuToolsViewApplet", QStringLiteral("&View Applet..."), QKeySequence(Qt::Key_F7));
    menus.mnuToolsViewPage = AddMenuItem(tools, "mnuToolsViewPage", QStringLiteral("&View Page..."), QKeySequence(Qt::Key_F9));
    menus.mnuToolsSep1 = AddMenuSeparator(tools, "mnuToolsSep1");
    menus.mnuToolsCommandPrompt = AddMenuItem(tools, "mnuToolsCommandPrompt", QStringLiteral("&Start Command Prompt..."), QKeySequence(Qt::Key_F8));
    AddMenuSeparator(tools);
    menus.mnuToolsOptions = AddMenuItem(tools, "mnuToolsOptions", QStringLiteral("&Options..."));
}

void BuildWindowAndHelp(PadMenus &menus, QWidget *owner)
{
    QMenu *window = menus.mnuWindow = MakeMenu(owner, "mnuWindow", QStringLiteral("&Window"));
    menus.mnuWindowCascade = AddMenuItem(window, "mnuWindowCascade", QStringLiteral("&Cascade"));
    menus.mnuWindowTile = AddMenuItem(window, "mnuWindowTile", QStringLiteral("&Tile"));
    menus.mnuWindowArrange = AddMenuItem(window, "mnuWindowArrange", QStringLiteral("&Arrange Icons"));

    QMenu *help = menus.mnuHelp = MakeMenu(owner, "mnuHelp", QStringLiteral("&Help"));
    menus.mnuHelpJava = AddMenuItem(help, "mnuHelpJava", QStringLiteral("Online &Java Documentation..."), QKeySequence(Qt::Key_F1));
    menus.mnuHelpServlet = AddMenuItem(help, "mnuHelpServlet", QStringLiteral("Online &Servlet Documentation..."), QKeySequence(Qt::Key_F2));
    menus.mnuHelpSep = AddMenuSeparator(help, "mnuHelpSep");
    menus.mnuHelpAbout = AddMenuItem(help, "mnuHelpAbout", QStringLiteral("&About Korvel..."));
}

} // namespace

PadMenus BuildPadMenus(QWidget *owner)
{
    PadMenus menus;
    BuildFile(menus, owner);
    BuildEdit(menus, owner);
    BuildEnvironment(menus, owner);
    BuildJava(menus, owner);
    BuildWebMenus(menus, owner);
    BuildTools(menus, owner);
    BuildWindowAndHelp(menus, owner);
    menus.bar = {menus.mnuFile, menus.mnuEdit, menus.mnuEnvironment, menus.mnuJava, menus.mnuHTML,
                 menus.mnuJSP, menus.mnuServlet, menus.mnuTools, menus.mnuWindow, menus.mnuHelp};
    return menus;
}
