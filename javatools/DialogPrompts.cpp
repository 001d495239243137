#include "javatools/DialogPrompts.h"

#include "javatools/ChooseFolder.h"

#include <QMessageBox>

QString DialogPrompts::ChooseFolder(const QString &prompt, const QString &initialFolder)
{
    return ::ChooseFolder(owner, prompt, initialFolder);
}

void DialogPrompts::ShowError(const QString &message)
{
    QMessageBox::critical(owner, QStringLiteral("Korvel"), message);
}
