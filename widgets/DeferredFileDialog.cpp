#include "widgets/DeferredFileDialog.h"

DeferredFileDialog::DeferredFileDialog(QWidget *parent) : QObject(parent), owner(parent) {}

void DeferredFileDialog::setWindowTitle(const QString &text)
{
    title = text;
    if (dialog)
        dialog->setWindowTitle(text);
}

void DeferredFileDialog::setAcceptMode(QFileDialog::AcceptMode mode)
{
    acceptMode = mode;
    if (dialog)
        dialog->setAcceptMode(mode);
}

void DeferredFileDialog::setFileMode(QFileDialog::FileMode mode)
{
    fileMode = mode;
    if (dialog)
        dialog->setFileMode(mode);
}

void DeferredFileDialog::setOption(QFileDialog::Option option, bool on)
{
    options.setFlag(option, on);
    if (dialog)
        dialog->setOption(option, on);
}

void DeferredFileDialog::setNameFilters(const QStringList &list)
{
    filters = list;
    if (dialog)
        dialog->setNameFilters(list);
}

void DeferredFileDialog::setDefaultSuffix(const QString &text)
{
    suffix = text;
    if (dialog)
        dialog->setDefaultSuffix(text);
}

void DeferredFileDialog::setDirectory(const QString &path)
{
    folder = path;
    if (dialog)
        dialog->setDirectory(path);
}

QString DeferredFileDialog::directory() const
{
    return dialog ? dialog->directory().absolutePath() : folder;
}

void DeferredFileDialog::selectFile(const QString &name)
{
    selection = name;
    if (dialog)
        dialog->selectFile(name);
}

int DeferredFileDialog::exec()
{
    return Dialog()->exec();
}

QStringList DeferredFileDialog::selectedFiles() const
{
    return dialog ? dialog->selectedFiles() : QStringList();
}

QFileDialog *DeferredFileDialog::Dialog()
{
    if (!dialog) {
        dialog = new QFileDialog(owner);
        dialog->setWindowTitle(title);
        dialog->setAcceptMode(acceptMode);
        dialog->setFileMode(fileMode);
        dialog->setOptions(options);
        dialog->setNameFilters(filters);
        dialog->setDefaultSuffix(suffix);
        if (!folder.isEmpty())
            dialog->setDirectory(folder);
        dialog->selectFile(selection);
    }
    return dialog;
}
