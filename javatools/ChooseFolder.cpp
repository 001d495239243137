#include "javatools/ChooseFolder.h"

#include <QFileDialog>

QString ChooseFolder(QWidget *owner, const QString &prompt, const QString &initialFolder)
{
    return QFileDialog::getExistingDirectory(owner, prompt, initialFolder, QFileDialog::ShowDirsOnly);
}
