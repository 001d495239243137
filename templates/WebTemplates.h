#pragma once

#include "templates/CodeFormat.h"
#include "templates/TemplateMenu.h"

#include <QList>
#include <QString>

#include <functional>

class EditBuffer;

// The fragments of the JSP, Servlet and HTML menus. Each goes in at the caret as one undoable
// change: within the line around the selection or in its place, or as a block on lines of its
// own in the format's indent unit and brace format, leaving the caret or selection where the
// user goes on.

enum class WebTemplate {
    Import,
    Include,
    Scriptlet,
    UseBean,
    SetProperty,
    GetProperty,
    ServletPrintln,
    EncodeURL,
    SetCookie,
    ReadCookies,
    FileRead,
    FileWrite,
    FileAppend,
    Hyperlink,
    Image,
};

// "<%" and "%>" around the selection, which is selected again; a selection over several lines
// gets them on lines of their own.
void InsertScriptlet(EditBuffer &buffer, const CodeFormat &format);
// An anchor around the selection, the caret in its empty href; tags in the format's HTML case.
void InsertHyperlink(EditBuffer &buffer, const CodeFormat &format);
// An image tag in place of the selection, the caret in its empty src; in the format's HTML case.
void InsertImage(EditBuffer &buffer, const CodeFormat &format);
// Offers the selected text to Start (the colour picker) and puts a non-empty answer in its
// place; an empty answer leaves the text alone.
void InsertColor(EditBuffer &buffer, const std::function<QString(const QString &initColor)> &Start);

void InsertWebTemplate(EditBuffer &buffer, const CodeFormat &format, WebTemplate item);

const TemplateMenu<WebTemplate> &JspMenu();
const TemplateMenu<WebTemplate> &ServletMenu();
