#include "frame/modAction.h"

#include "frame/Application.h"
#include "app/frmMain.h"
#include "document/EditBuffer.h"
#include "editor/frmPad.h"
#include "document/modJava.h"

#include <QMdiArea>
#include <QMdiSubWindow>

frmPad *ActiveDocument()
{
    frmMain *main = Application::Current().MainWindow();
    if (main == nullptr)
        return nullptr;
    QMdiSubWindow *window = main->Workspace()->activeSubWindow();
    return window ? qobject_cast<frmPad *>(window->widget()) : nullptr;
}

int SendEditMessage(EditCommand command)
{
    frmPad *document = ActiveDocument();
    if (document == nullptr)
        return 0;
    EditBuffer &buffer = document->Buffer();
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

void UpdateToolbar(ToolbarState state)
{
    if (frmMain *main = Application::Current().MainWindow())
        main->UpdateToolbar(state);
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
