#include "javatools/DialogPrompts.h"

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
    return ::ChooseFolder(frmMain::Instance(), prompt, initialFolder);
}

void DialogPrompts::ShowError(const QString &message)
{
    QMessageBox::critical(frmMain::Instance(), QStringLiteral("Korvel"), message);
}
