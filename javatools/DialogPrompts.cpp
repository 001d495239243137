#include "javatools/DialogPrompts.h"

#include "frame/Application.h"
#include "app/frmMain.h"
#include "javatools/ChooseFolder.h"

#include <QMessageBox>

DialogPrompts &DialogPrompts::Program()
{
    static DialogPrompts prompts;
    return prompts;
}

QString DialogPrompts::ChooseFolder(const QString &prompt, const QString &initialFolder)
{
    return ::ChooseFolder(Application::Current().MainWindow(), prompt, initialFolder);
}

void DialogPrompts::ShowError(const QString &message)
{
    QMessageBox::critical(Application::Current().MainWindow(), QStringLiteral("Korvel"), message);
}
