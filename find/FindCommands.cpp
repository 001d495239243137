#include "find/FindCommands.h"

#include "frame/Application.h"
#include "app/frmMain.h"
#include "frame/modAction.h"
#include "editor/frmPad.h"
#include "document/FindHandler.h"
#include "find/frmFind.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>

namespace {

bool Reported(frmPad *document, bool found)
{
    FindHandler &handler = Application::Current().Find();
    if (found) {
        if (frmMain *main = Application::Current().MainWindow())
            main->activateWindow();
        document->Text1()->setFocus();
        return true;
    }
    // Over the window the step came from, which gets the focus back afterwards.
    QWidget *owner = QApplication::activeWindow() ? QApplication::activeWindow() : Application::Current().MainWindow();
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

void FindNext()
{
    if (Application::Current().Find().FindText.isEmpty())
        frmFind::Start(0);
    else
        FindInActiveDocument();
}
