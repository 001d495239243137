#include "editor/frmPad.h"

#include "document/DocumentFile.h"
#include "document/EditBuffer.h"
#include "document/modJava.h"
#include "editor/OpenDocuments.h"
#include "editor/PadDiskWatch.h"
#include "editor/PreviewPane.h"
#include "editor/PrintPainter.h"
#include "platform/modAPI.h"
#include "settings/modUtility.h"
#include "widgets/DeferredFileDialog.h"
#include "widgets/PointerGuard.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>

// The document window's saving and printing.

namespace {

const QString Korvel = QStringLiteral("Korvel");

// The name Save As proposes for an untitled document: a Java source is named after its class.
QString UntitledName(DocumentEnvironment environment, const QString &text)
{
    if (environment == DocumentEnvironment::Java) {
        const QString className = FindClassName(text);
        return (className.isEmpty() ? QStringLiteral("untitled") : className) + QStringLiteral(".java");
    }
    if (environment == DocumentEnvironment::Web)
        return QStringLiteral("untitled") + DefaultWebExtension();
    return QStringLiteral("untitled.txt");
}

} // namespace

bool frmPad::Save()
{
    if (HasFile())
        return WriteDocumentFile(Caption());
    return SaveAs();
}

bool frmPad::SaveAs(const QString &PreferredFilename)
{
    for (;;) {
        QString proposed = PreferredFilename;
        if (proposed.isEmpty())
            proposed = HasFile() ? Caption() : UntitledName(environment, buffer->Text());
        const QString target = ShowSaveDialog(proposed);
        if (target.isEmpty())
            return false;
        if (modAPI::NameTaken(target) && !modAPI::SamePath(target, Caption())) {
            const auto answer = QMessageBox::question(
                this, Korvel,
                QStringLiteral("The file [") + target + QStringLiteral("] already exists.\nDo you want to replace it?"),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            if (answer == QMessageBox::No)
                continue;
            if (answer != QMessageBox::Yes)
                return false;
            if (documents.WithFile(target) != nullptr) {
                QMessageBox::warning(this, Korvel,
                                     QStringLiteral("The file you want to replace is currently open.\n"
                                                    "Please close the file and try again."));
                return false;
            }
        }
        return WriteDocumentFile(target);
    }
}

QString frmPad::ShowSaveDialog(const QString &proposed)
{
    if (HasFile() && !FolderOf(proposed).isEmpty())
        saveDialog->setDirectory(FolderOf(proposed));
    saveDialog->selectFile(proposed.mid(proposed.lastIndexOf(QLatin1Char('/')) + 1));
    if (saveDialog->exec() != QDialog::Accepted || saveDialog->selectedFiles().isEmpty())
        return QString();
    return saveDialog->selectedFiles().constFirst();
}

bool frmPad::WriteDocumentFile(const QString &path)
{
    if (buffer->ReadOnly()) {
        QMessageBox::warning(this, Korvel, QStringLiteral("The document is read-only and is not saved: ") + path);
        return false;
    }
    if (HasFile() && modAPI::SamePath(path, Caption()) && !diskWatch->MayOverwrite())
        return false;
    FileSnapshot written;
    const auto write = [&](modAPI::MissingLinkTarget missing) {
        PointerGuard wait(Qt::WaitCursor);
        file.close();
        const modAPI::WriteOutcome outcome = WriteDocument(path, buffer->Text(), format, missing, &written);
        RebindFile(outcome.ok ? path : (HasFile() ? Caption() : QString()));
        return outcome;
    };
    const DocumentFormat::Encoding encoding = format.encoding;
    modAPI::WriteOutcome outcome = write(modAPI::MissingLinkTarget::Refuse);
    if (!outcome.missingTarget.isEmpty()) {
        const auto answer = QMessageBox::question(
            this, Korvel,
            QStringLiteral("The file [") + path + QStringLiteral("] is a link to [") + outcome.missingTarget
                + QStringLiteral("], which does not exist.\nDo you want to create it?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
        outcome = write(modAPI::MissingLinkTarget::Create);
    }
    if (!outcome.ok) {
        QMessageBox::warning(this, Korvel,
                             QStringLiteral("Error #") + QString::number(outcome.errorNumber) + QStringLiteral(" - ")
                                 + outcome.description);
        return false;
    }
    SetCaption(path);
    diskWatch->Watch(path, written);
    modified = false;
    previewPane->EnableBaseUrl(textArea->palette().color(QPalette::Base));
    buffer->EmptyUndo();
    saveDialog->setDirectory(FolderOf(path));
    emit Saved(path);
    if (format.encoding != encoding) {
        QMessageBox::information(this, Korvel,
                                 QStringLiteral("The file is now saved as UTF-8, because its text no longer fits "
                                                "Latin-1: ") + path);
    }
    return true;
}

void frmPad::BindFile(const QString &path, const DocumentFormat &value, const FileSnapshot &snapshot)
{
    file.close();
    file.setFileName(path);
    modAPI::OpenRegularFile(file, path);
    format = value;
    diskWatch->Watch(path, snapshot);
    if (!FolderOf(path).isEmpty())
        saveDialog->setDirectory(FolderOf(path));
}

void frmPad::RebindFile(const QString &path)
{
    file.close();
    if (path.isEmpty())
        return;
    file.setFileName(path);
    modAPI::OpenRegularFile(file, path);
}

void frmPad::Print()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    // Printing to a PDF file stays offered: without a print server it is the only printer.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() == QDialog::Accepted)
        PrintTo(&printer);
}

void frmPad::PrintTo(QPrinter *printer)
{
    switch (PrintDocument(printer, Caption(), buffer->Text())) {
    case PrintResult::Printed:
        break;
    case PrintResult::NoContents:
        QMessageBox::warning(this, Korvel, QStringLiteral("Printing aborted - The document has no contents."));
        break;
    case PrintResult::Failed:
        QMessageBox::critical(this, Korvel,
                              QStringLiteral("Error printing document!\nMake sure that the printer is switched on and "
                                             "is connected properly to your computer."));
        break;
    }
}
