#pragma once

#include "document/DocumentModes.h"

#include <functional>

class Frame;
class frmPad;

enum class CommandKind { Item, Separator, Menu, RecentFiles };

// Where a menu entry shows; the document and the toolbar evaluate it for their state.
enum class CommandShown { Always, Hidden, Java, Web, JavaOrWeb, Servlet, JavaOrServlet };

// The windows whose menus list an entry; a toolbar-only command is listed in neither.
enum class CommandWindows { Frame, Documents, Both, Neither };

// A document command: one action per window, acting on its window's document; the frame's
// copy acts on the active document, and on none while no document is active.
using CommandHandler = std::function<void(frmPad &document)>;
// A program command: one action in the frame, listed by every window's menus and the
// toolbar, acting for the program through its frame.
using ProgramHandler = std::function<void(Frame &frame)>;

// One row of the command table: a menu, submenu, separator or item, in menu order.
struct Command {
    CommandKind kind = CommandKind::Item;
    const char *name = "";     // the object name; "" only for a separator nobody changes
    const char *menu = "";     // the object name of the menu it goes in; "" for a menu-bar menu
    const char *caption = "";  // "&" before the access key
    const char *shortcut = ""; // in QKeySequence's portable text
    const char *picture = "";  // the image-list key of its toolbar button
    const char *tooltip = "";
    CommandShown shown = CommandShown::Always;
    CommandWindows windows = CommandWindows::Documents;
    bool checkable = false;
    CommandHandler handler = {}; // a document command; neither handler: present and inert
    ProgramHandler program = {}; // a program command

    bool IsProgramCommand() const { return static_cast<bool>(program); }
};

// One button of the toolbar, in order: a command's name, or a separator's own name.
struct ToolbarButton {
    const char *name = "";
    bool separator = false;
    CommandShown shown = CommandShown::Always;
    bool needsDocument = false; // enabled only while a document is open
};

// Whether rule shows an entry in state; Servlet also needs Java/JSP Enabled.
bool IsShown(CommandShown rule, ToolbarState state, bool jspEnabled);
