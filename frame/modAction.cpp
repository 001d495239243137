#include "frame/modAction.h"

#include "document/EditBuffer.h"
#include "document/modJava.h"
#include "editor/frmPad.h"
#include "frame/Application.h"
#include "frame/Frame.h"

frmPad *ActiveDocument()
{
    const Frame *frame = Application::Current().MainFrame();
    return frame ? frame->ActiveDocument() : nullptr;
}

int SendEditMessage(EditCommand command)
{
    frmPad *document = ActiveDocument();
    return document ? SendEditMessage(document->Buffer(), command) : 0;
}

int SendEditMessage(EditBuffer &buffer, EditCommand command)
{
    switch (command) {
    case EditCommand::Cut:
        buffer.Cut();
        break;
    case EditCommand::Copy:
        buffer.Copy();
        break;
    case EditCommand::Paste:
        buffer.Paste();
        break;
    case EditCommand::CanUndo:
        return buffer.CanUndo() ? 1 : 0;
    case EditCommand::Undo:
        buffer.Undo();
        break;
    case EditCommand::EmptyUndo:
        buffer.EmptyUndo();
        break;
    }
    return 0;
}

namespace {

QString ActiveText()
{
    const frmPad *document = ActiveDocument();
    return document ? document->Buffer().Text() : QString();
}

} // namespace

QString FindClassName()
{
    return FindClassName(ActiveText());
}

QString FindPackageName(bool AddDot)
{
    return FindPackageName(ActiveText(), AddDot);
}

QString QualifiedClassName()
{
    return QualifiedClassName(ActiveText());
}
