#include "find/FindCommands.h"

#include "document/FindHandler.h"
#include "editor/frmPad.h"
#include "find/frmFind.h"
#include "frame/Application.h"
#include "frame/modAction.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>

namespace {

bool Reported(frmPad *document, bool found)
{
    FindHandler &handler = Application::Current().Find();
    if (found) {
        if (QWidget *main = Application::Current().DialogOwner())
            main->activateWindow();
        document->Text1()->setFocus();
        return true;
    }
    // Over the window the step came from, which gets the focus back afterwards.
    QWidget *owner = QApplication::activeWindow() ? QApplication::activeWindow() : Application::Current().DialogOwner();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Korvel"), handler.CannotFindMessage(), QMessageBox::Ok, owner);
    box.exec();
    return false;
}

} // namespace

bool FindInActiveDocument()
{
    frmPad *document = ActiveDocument();
    if (document == nullptr)
        return false;
    return Reported(document, Application::Current().Find().FindIt(document->Buffer()));
}

bool ReplaceInActiveDocument(const QString &replacement)
{
    frmPad *document = ActiveDocument();
    if (document == nullptr)
        return false;
    return Reported(document, Application::Current().Find().Replace(document->Buffer(), replacement));
}

void FindNext(frmPad &document)
{
    FindHandler &handler = Application::Current().Find();
    if (handler.FindText.isEmpty())
        frmFind::Start(document, FindMode::Find);
    else
        Reported(&document, handler.FindIt(document.Buffer()));
}
