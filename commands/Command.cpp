#include "commands/Command.h"

bool IsShown(CommandShown rule, ToolbarState state, bool jspEnabled)
{
    const bool java = state == ToolbarState::Java;
    const bool web = state == ToolbarState::Web;
    const bool servlet = (java || web) && jspEnabled;
    switch (rule) {
    case CommandShown::Always:
        return true;
    case CommandShown::Hidden:
        return false;
    case CommandShown::Java:
        return java;
    case CommandShown::Web:
        return web;
    case CommandShown::JavaOrWeb:
        return java || web;
    case CommandShown::Servlet:
        return servlet;
    case CommandShown::JavaOrServlet:
        return java || servlet;
    }
    return false;
}
