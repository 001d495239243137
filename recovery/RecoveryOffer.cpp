#include "recovery/RecoveryOffer.h"

#include "document/EditBuffer.h"
#include "editor/OpenDocuments.h"
#include "editor/frmPad.h"
#include "frame/Application.h"
#include "frame/FileOpener.h"
#include "frame/Frame.h"
#include "recovery/PadRecovery.h"
#include "recovery/RecoveryJournal.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

enum class Problem { None, Damaged, OriginalChanged };

Problem ProblemOf(const RecoveryRead &read)
{
    if (!read.intact)
        return Problem::Damaged;
    const RecoveryRecord &record = read.record;
    if (record.file.isEmpty())
        return Problem::None;
    // An open document of the file, or a file that changed since, must not take the text blindly.
    if (record.original.StateOf(record.file) != DiskState::Unchanged
        || Application::Current().Documents().WithFile(record.file) != nullptr)
        return Problem::OriginalChanged;
    return Problem::None;
}

QString QuestionText(const RecoveryRecord &record, Problem problem)
{
    const QString name = record.file.isEmpty() ? QStringLiteral("Untitled") : record.file;
    switch (problem) {
    case Problem::None:
        break;
    case Problem::Damaged:
        return QStringLiteral("The recovery file of [") + name
            + QStringLiteral("] is damaged, so its text is not put back into its file.\nRecover opens what could be "
                             "read as an untitled document.");
    case Problem::OriginalChanged:
        return QStringLiteral("The file [") + name
            + QStringLiteral("] has changed since its unsaved changes were recorded, so they are not put back into "
                             "it.\nRecover opens them as an untitled document.");
    }
    return QStringLiteral("[") + name
        + QStringLiteral("] has unsaved changes from an editor that is no longer running.\nDo you want to recover "
                         "them?");
}

frmPad *OpenRecovered(Frame &frame, const RecoveryRecord &record, bool withFile)
{
    if (!withFile) {
        frmPad *document = NewUntitledDocument(record.environment, record.text);
        document->SetModified(true);
        return document;
    }
    frmPad *document = frame.CreateDocument();
    document->BindFile(record.file, record.format, record.original);
    document->LoadText(record.text);
    document->SetCaption(record.file);
    document->SetEnvironment(record.environment);
    document->SetModified(true);
    frame.ShowDocument(document);
    return document;
}

} // namespace

void OfferRecoveredDocuments()
{
    Frame *frame = Application::Current().MainFrame();
    if (frame == nullptr)
        return;
    for (const QString &path : RecoveryJournal::LeftBehind()) {
        // An editor killed while it made the file leaves it empty: there is nothing to offer.
        if (QFileInfo(path).size() == 0) {
            QFile::remove(path);
            continue;
        }
        const RecoveryRead read = RecoveryJournal::Read(path);
        const Problem problem = ProblemOf(read);
        QMessageBox box(problem == Problem::None ? QMessageBox::Question : QMessageBox::Warning, QStringLiteral("Korvel"),
                        QuestionText(read.record, problem), QMessageBox::NoButton, frame->DialogOwner());
        QPushButton *recover = box.addButton(QStringLiteral("&Recover"), QMessageBox::AcceptRole);
        QPushButton *discard = box.addButton(QStringLiteral("&Discard"), QMessageBox::DestructiveRole);
        box.setDefaultButton(recover);
        box.exec();
        if (box.clickedButton() == recover) {
            // The new document's own recovery file is written before the old one goes.
            if (PadRecovery *journal = PadRecovery::Of(OpenRecovered(*frame, read.record, problem == Problem::None)))
                journal->WriteNow();
            QFile::remove(path);
        } else if (box.clickedButton() == discard) {
            QFile::remove(path);
        }
    }
}
