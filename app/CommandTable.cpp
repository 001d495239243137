#include "app/CommandTable.h"

#include "app/BrowserCommands.h"
#include "app/frmAbout.h"
#include "color/frmColor.h"
#include "document/EditBuffer.h"
#include "editor/frmPad.h"
#include "find/FindCommands.h"
#include "find/frmFind.h"
#include "frame/FileOpener.h"
#include "frame/Frame.h"
#include "frame/modAction.h"
#include "javatools/StartCommandPrompt.h"
#include "javatools/frmCompile.h"
#include "options/frmOptions.h"
#include "templates/JavaTemplates.h"
#include "templates/WebTemplates.h"
#include "widgets/ArrangeIcons.h"
#include "wizard/frmNewFile.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <list>
#include <set>
#include <string>

namespace {

using Kind = CommandKind;
using Shown = CommandShown;
using Windows = CommandWindows;
void CloseDocument(frmPad &document)
{
    if (QMdiSubWindow *window = document.SubWindow())
        window->close();
    else
        document.close();
}

void ExitProgram(Frame &frame)
{
    frame.DialogOwner()->close();
}

void Undo(frmPad &document)
{
    if (SendEditMessage(document.Buffer(), EditCommand::CanUndo) != 0)
        SendEditMessage(document.Buffer(), EditCommand::Undo);
}

CommandHandler EditMessage(EditCommand command)
{
    return [command](frmPad &document) { SendEditMessage(document.Buffer(), command); };
}

CommandHandler Switch(DocumentEnvironment environment)
{
    return [environment](frmPad &document) { document.SetEnvironment(environment); };
}

CommandHandler OnWorkspace(void (*arrange)(QMdiArea &))
{
    return [arrange](frmPad &document) {
        if (QMdiSubWindow *window = document.SubWindow())
            arrange(*window->mdiArea());
    };
}

void Cascade(QMdiArea &workspace)
{
    workspace.cascadeSubWindows();
}

void Tile(QMdiArea &workspace)
{
    workspace.tileSubWindows();
}

CommandHandler StartCompile(RunType type)
{
    return [type](frmPad &document) { frmCompile::Start(document, type); };
}

// A template menu's rows from its table; each submenu comes right before its first item.
template <typename Template>
void AppendTemplateMenu(QList<Command> &rows, const TemplateMenu<Template> &table, CommandShown shown,
                        void (*insert)(EditBuffer &, const CodeFormat &, Template))
{
    rows.append({.kind = Kind::Menu, .name = table.menu.objectName, .caption = table.menu.caption, .shown = shown});
    std::set<std::string> made;
    // Control-array names carry their index; the list keeps the strings alive.
    static std::list<std::string> names;
    for (const TemplateMenuItem<Template> &entry : table.items) {
        const char *parent = entry.submenu[0] == '\0' ? table.menu.objectName : entry.submenu;
        for (const MenuName &submenu : table.submenus) {
            if (entry.submenu == std::string(submenu.objectName) && made.insert(submenu.objectName).second)
                rows.append({.kind = Kind::Menu, .name = submenu.objectName, .menu = table.menu.objectName,
                             .caption = submenu.caption});
        }
        const char *name = entry.objectName;
        if (entry.index >= 0)
            name = names.emplace_back(std::string(entry.objectName) + '(' + std::to_string(entry.index) + ')').c_str();
        rows.append({.name = name, .menu = parent, .caption = entry.caption, .shortcut = entry.shortcut,
                     .handler = [insert, item = entry.item](frmPad &document) {
                         insert(document.Buffer(), ReadCodeFormat(), item);
                     }});
    }
}

CommandHandler OnBuffer(void (*insert)(EditBuffer &, const CodeFormat &))
{
    return [insert](frmPad &document) { insert(document.Buffer(), ReadCodeFormat()); };
}

QList<Command> BuildCommands()
{
    QList<Command> rows = {
        {.kind = Kind::Menu, .name = "mnuFile", .caption = "&File", .windows = Windows::Both},
        {.name = "mnuFileNew", .menu = "mnuFile", .caption = "&New...", .shortcut = "Ctrl+N", .picture = "new",
         .tooltip = "New", .windows = Windows::Both,
         .program = [](Frame &frame) { frmNewFile::ShowNewFile(frame.DialogOwner()); }},
        {.name = "mnuFileOpen", .menu = "mnuFile", .caption = "&Open...", .shortcut = "Ctrl+O", .picture = "open",
         .tooltip = "Open", .windows = Windows::Both, .program = ShowOpenDialog},
        {.name = "mnuFileClose", .menu = "mnuFile", .caption = "&Close", .shortcut = "Ctrl+F4", .picture = "close",
         .tooltip = "Close", .handler = CloseDocument},
        {.name = "mnuFileSave", .menu = "mnuFile", .caption = "&Save", .shortcut = "Ctrl+S", .picture = "save",
         .tooltip = "Save", .handler = [](frmPad &document) { document.Save(); }},
        {.name = "mnuFileSaveAs", .menu = "mnuFile", .caption = "Save &As...", .picture = "saveas", .tooltip = "Save As",
         .handler = [](frmPad &document) { document.SaveAs(); }},
        {.name = "mnuFilePrint", .menu = "mnuFile", .caption = "&Print...", .handler = [](frmPad &document) { document.Print(); }},
        {.kind = Kind::Separator, .menu = "mnuFile", .windows = Windows::Both},
        {.name = "mnuFileExit", .menu = "mnuFile", .caption = "E&xit", .windows = Windows::Both, .program = ExitProgram},
        {.kind = Kind::RecentFiles, .name = "mnuRecentFile", .menu = "mnuFile", .shown = Shown::Hidden, .windows = Windows::Both},

        {.kind = Kind::Menu, .name = "mnuEdit", .caption = "&Edit"},
        {.name = "mnuEditCut", .menu = "mnuEdit", .caption = "Cu&t", .shortcut = "Ctrl+X", .picture = "cut", .tooltip = "Cut",
         .handler = EditMessage(EditCommand::Cut)},
        {.name = "mnuEditCopy", .menu = "mnuEdit", .caption = "&Copy", .shortcut = "Ctrl+C", .picture = "copy",
         .tooltip = "Copy", .handler = EditMessage(EditCommand::Copy)},
        {.name = "mnuEditPaste", .menu = "mnuEdit", .caption = "&Paste", .shortcut = "Ctrl+V", .picture = "paste",
         .tooltip = "Paste", .handler = EditMessage(EditCommand::Paste)},
        {.kind = Kind::Separator, .menu = "mnuEdit"},
        {.name = "mnuEditUndo", .menu = "mnuEdit", .caption = "&Undo", .shortcut = "Ctrl+Z", .handler = Undo},
        {.kind = Kind::Separator, .menu = "mnuEdit"},
        {.name = "mnuEditFind", .menu = "mnuEdit", .caption = "&Find...", .shortcut = "Ctrl+F", .picture = "find", .tooltip = "Find",
         .handler = [](frmPad &document) { frmFind::Start(document, FindMode::Find); }},
        {.name = "mnuEditFindNext", .menu = "mnuEdit", .caption = "Find &Next", .shortcut = "F3", .handler = FindNext},
        {.name = "mnuEditReplace", .menu = "mnuEdit", .caption = "&Replace...", .shortcut = "Ctrl+R",
         .handler = [](frmPad &document) { frmFind::Start(document, FindMode::Replace); }},
        {.kind = Kind::Separator, .menu = "mnuEdit"},
        {.name = "mnuEditSelectAll", .menu = "mnuEdit", .caption = "Select &All", .shortcut = "Ctrl+A",
         .handler = [](frmPad &document) { document.Buffer().SetSelection(0, document.Buffer().Length()); }},

        // The captions name Ctrl+1 to Ctrl+3, which the text area handles itself.
        {.kind = Kind::Menu, .name = "mnuEnvironment", .caption = "E&nvironment"},
        {.name = "mnuEnv(0)", .menu = "mnuEnvironment", .caption = "&Text (Ctrl+1)", .checkable = true,
         .handler = Switch(DocumentEnvironment::Text)},
        {.name = "mnuEnv(1)", .menu = "mnuEnvironment", .caption = "&Java (Ctrl+2)", .checkable = true,
         .handler = Switch(DocumentEnvironment::Java)},
        {.name = "mnuEnv(2)", .menu = "mnuEnvironment", .caption = "&Web (Ctrl+3)", .checkable = true,
         .handler = Switch(DocumentEnvironment::Web)},
    };
    AppendTemplateMenu(rows, JavaMenu(), Shown::Java, &InsertJavaTemplate);
    rows.append(QList<Command>{
        {.kind = Kind::Menu, .name = "mnuHTML", .caption = "HT&ML", .shown = Shown::Web},
        {.name = "mnuHTMLHyperlink", .menu = "mnuHTML", .caption = "Insert &Hyperlink", .shortcut = "Ctrl+H",
         .picture = "link", .tooltip = "Insert Hyperlink", .handler = OnBuffer(&InsertHyperlink)},
        {.name = "mnuHTMLImage", .menu = "mnuHTML", .caption = "Insert &Image", .shortcut = "Ctrl+I", .picture = "image",
         .tooltip = "Insert Image", .handler = OnBuffer(&InsertImage)},
        {.name = "mnuHTMLSpectrum", .menu = "mnuHTML", .caption = "&Spectrum...", .picture = "color", .tooltip = "Spectrum",
         .handler = [](frmPad &document) { InsertColor(document.Buffer(), &frmColor::Start); }},
        // The toolbar's applet button has no menu item and does nothing; its caption names it
        // for screen readers, as the other buttons' captions name them.
        {.name = "cmdInsertJavaApplet", .caption = "Insert Java Applet", .picture = "java", .tooltip = "Insert Java Applet",
         .windows = Windows::Neither},
    });
    AppendTemplateMenu(rows, JspMenu(), Shown::Web, &InsertWebTemplate);
    AppendTemplateMenu(rows, ServletMenu(), Shown::Servlet, &InsertWebTemplate);
    rows.append(QList<Command>{
        {.kind = Kind::Menu, .name = "mnuTools", .caption = "&Tools", .windows = Windows::Both},
        {.name = "mnuToolsCompile", .menu = "mnuTools", .caption = "&Compile...", .shortcut = "F5", .picture = "compile",
         .tooltip = "Compile", .shown = Shown::Java, .handler = StartCompile(RunType::Compile)},
        {.name = "mnuToolsRunApp", .menu = "mnuTools", .caption = "&Run Application...", .shortcut = "F6",
         .picture = "runapp", .tooltip = "Run Application", .shown = Shown::Java,
         .handler = StartCompile(RunType::RunApplication)},
        {.name = "mnuToolsViewApplet", .menu = "mnuTools", .caption = "&View Applet...", .shortcut = "F7",
         .picture = "vwapplet", .tooltip = "View Applet", .shown = Shown::Java,
         .handler = StartCompile(RunType::ViewApplet)},
        {.name = "mnuToolsViewPage", .menu = "mnuTools", .caption = "&View Page...", .shortcut = "F9",
         .picture = "viewpage", .tooltip = "View Page", .shown = Shown::Web, .handler = ViewPage},
        {.kind = Kind::Separator, .name = "mnuToolsSep1", .menu = "mnuTools", .shown = Shown::JavaOrWeb},
        {.name = "mnuToolsCommandPrompt", .menu = "mnuTools", .caption = "&Start Command Prompt...", .shortcut = "F8",
         .windows = Windows::Both,
         .program = [](Frame &frame) { StartCommandPrompt(CommandPromptFolder(frame.ActiveDocument())); }},
        {.kind = Kind::Separator, .menu = "mnuTools", .windows = Windows::Both},
        {.name = "mnuToolsOptions", .menu = "mnuTools", .caption = "&Options...", .windows = Windows::Both,
         .program = [](Frame &frame) { frmOptions::Open(frame.DialogOwner()); }},

        {.kind = Kind::Menu, .name = "mnuWindow", .caption = "&Window"},
        {.name = "mnuWindowCascade", .menu = "mnuWindow", .caption = "&Cascade", .handler = OnWorkspace(Cascade)},
        {.name = "mnuWindowTile", .menu = "mnuWindow", .caption = "&Tile", .handler = OnWorkspace(Tile)},
        {.name = "mnuWindowArrange", .menu = "mnuWindow", .caption = "&Arrange Icons",
         .handler = OnWorkspace(ArrangeIcons)},

        // The documentation items work in the documents; in the frame's own menu they stay hidden.
        {.kind = Kind::Menu, .name = "mnuHelp", .caption = "&Help", .windows = Windows::Both},
        {.name = "mnuHelpJava", .menu = "mnuHelp", .caption = "Online &Java Documentation...", .shortcut = "F1",
         .picture = "help", .tooltip = "Online Java Documentation", .shown = Shown::Java, .windows = Windows::Both,
         .handler = [](frmPad &document) { ShowOnlineHelp(&document, false); }},
        {.name = "mnuHelpServlet", .menu = "mnuHelp", .caption = "Online &Servlet Documentation...", .shortcut = "F2",
         .shown = Shown::Servlet, .windows = Windows::Both, .handler = [](frmPad &document) { ShowOnlineHelp(&document, true); }},
        {.kind = Kind::Separator, .name = "mnuHelpSep", .menu = "mnuHelp", .shown = Shown::JavaOrServlet,
         .windows = Windows::Both},
        {.name = "mnuHelpAbout", .menu = "mnuHelp", .caption = "&About Korvel...", .windows = Windows::Both,
         .program = [](Frame &frame) { frmAbout(frame.DialogOwner()).exec(); }},
    });
    return rows;
}

} // namespace

const QList<Command> &Commands()
{
    static const QList<Command> rows = BuildCommands();
    return rows;
}

const QList<ToolbarButton> &ToolbarButtons()
{
    static const QList<ToolbarButton> buttons = {
        {.name = "mnuFileNew"},
        {.name = "mnuFileOpen"},
        {.name = "mnuFileSave", .needsDocument = true},
        {.name = "mnuFileSaveAs", .needsDocument = true},
        {.name = "mnuFileClose", .needsDocument = true},
        {.name = "tbrSeparator(6)", .separator = true, .needsDocument = true},
        {.name = "mnuEditFind", .needsDocument = true},
        {.name = "tbrSeparator(8)", .separator = true, .needsDocument = true},
        {.name = "mnuEditCut", .needsDocument = true},
        {.name = "mnuEditCopy", .needsDocument = true},
        {.name = "mnuEditPaste", .needsDocument = true},
        {.name = "tbrSeparator(12)", .separator = true, .shown = Shown::Java},
        {.name = "mnuToolsCompile", .shown = Shown::Java},
        {.name = "mnuToolsRunApp", .shown = Shown::Java},
        {.name = "mnuToolsViewApplet", .shown = Shown::Java},
        {.name = "tbrSeparator(16)", .separator = true, .shown = Shown::Java},
        {.name = "mnuHelpJava", .shown = Shown::Java},
        {.name = "tbrSeparator(18)", .separator = true, .shown = Shown::Web},
        {.name = "mnuToolsViewPage", .shown = Shown::Web},
        {.name = "tbrSeparator(20)", .separator = true, .shown = Shown::Web},
        {.name = "mnuHTMLHyperlink", .shown = Shown::Web},
        {.name = "mnuHTMLImage", .shown = Shown::Web},
        {.name = "mnuHTMLSpectrum", .shown = Shown::Web},
        {.name = "cmdInsertJavaApplet", .shown = Shown::Web},
    };
    return buttons;
}

const Command *FindCommand(const QString &name)
{
    for (const Command &row : Commands()) {
        if (row.kind == CommandKind::Item && name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}
