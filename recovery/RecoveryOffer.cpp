#include "recovery/RecoveryOffer.h"

#include "document/EditBuffer.h"
#include "editor/OpenDocuments.h"
#include "editor/frmPad.h"
#include "frame/Application.h"
#include "frame/FileOpener.h"
#include "frame/Frame.h"
#include "recovery/LeftBehindRecord.h"
#include "recovery/PadRecovery.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

using Condition = LeftBehindRecord::Condition;

// Lines of the question about unusable recovery files; the rest are counted.
constexpr int LongestList = 10;

enum class Answer { Recover, Discard, Keep };

QString NameOf(const RecoveryRecord &record)
{
    return record.file.isEmpty() ? QStringLiteral("Untitled") : record.file;
}

// An open document of the file, or a file that changed since, must not take the text blindly.
bool OriginalChanged(const RecoveryRecord &record)
{
    return !record.file.isEmpty()
        && (record.original.StateOf(record.file) != DiskState::Unchanged
            || Application::Current().Documents().WithFile(record.file) != nullptr);
}

QString QuestionText(const RecoveryRecord &record, bool changed)
{
    if (changed) {
        return QStringLiteral("The file [") + NameOf(record)
            + QStringLiteral("] has changed since its unsaved changes were recorded, so they are not put back into "
                             "it.\nRecover opens them as an untitled document.");
    }
    return QStringLiteral("[") + NameOf(record)
        + QStringLiteral("] has unsaved changes from an editor that is no longer running.\nDo you want to recover "
                         "them?");
}

bool HasText(const LeftBehindRecord &left)
{
    return left.State() == Condition::Damaged && !left.Contents().record.text.isEmpty();
}

// One line of the list of recovery files that cannot be put back.
QString ListLine(const LeftBehindRecord &left)
{
    switch (left.State()) {
    case Condition::Intact:
    case Condition::Damaged:
        break;
    case Condition::TooLarge:
        return QStringLiteral("[") + NameOf(left.Contents().record) + QStringLiteral("] is too large to be read");
    case Condition::NotAFile:
        return QStringLiteral("[") + QFileInfo(left.Path()).fileName()
            + QStringLiteral("] is not a recovery file but a link or a special file");
    }
    return QStringLiteral("[") + NameOf(left.Contents().record) + QStringLiteral("] is damaged");
}

// What is said, once, of all the recovery files that cannot be put back into their files.
QString UnusableText(const std::vector<LeftBehindRecord *> &unusable, bool recoverable)
{
    if (unusable.size() == 1 && unusable.front()->State() == Condition::Damaged) {
        return QStringLiteral("The recovery file of [") + NameOf(unusable.front()->Contents().record)
            + QStringLiteral("] is damaged, so its text is not put back into its file.\nRecover opens what could be "
                             "read as an untitled document.");
    }
    QString text = QStringLiteral("These recovery files of editors that are no longer running cannot be put back "
                                  "into their files:");
    for (std::size_t index = 0; index < unusable.size() && index < LongestList; ++index)
        text += QLatin1Char('\n') + ListLine(*unusable.at(index));
    if (unusable.size() > LongestList)
        text += QStringLiteral("\n... and ") + QString::number(unusable.size() - LongestList) + QStringLiteral(" more");
    if (recoverable)
        text += QStringLiteral("\nRecover opens what could be read of the damaged ones as untitled documents.");
    return text;
}

// Keep, Escape and the close button keep the files for the next start.
Answer Ask(Frame &frame, QMessageBox::Icon icon, const QString &text, bool recoverable)
{
    QMessageBox box(icon, QStringLiteral("Korvel"), text, QMessageBox::NoButton, frame.DialogOwner());
    QPushButton *recover = recoverable ? box.addButton(QStringLiteral("&Recover"), QMessageBox::AcceptRole) : nullptr;
    QPushButton *discard = box.addButton(QStringLiteral("&Discard"), QMessageBox::DestructiveRole);
    QPushButton *keep = box.addButton(QStringLiteral("&Keep"), QMessageBox::RejectRole);
    box.setEscapeButton(keep);
    box.setDefaultButton(recoverable ? recover : keep);
    box.exec();
    if (box.clickedButton() != nullptr && box.clickedButton() == recover)
        return Answer::Recover;
    return box.clickedButton() == discard ? Answer::Discard : Answer::Keep;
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

// The new document's own recovery file is written before the old one goes.
void Recover(Frame &frame, LeftBehindRecord &left, bool withFile)
{
    if (PadRecovery *journal = PadRecovery::Of(OpenRecovered(frame, left.Contents().record, withFile)))
        journal->WriteNow();
    left.Remove();
}

} // namespace

void OfferRecoveredDocuments()
{
    Frame *frame = Application::Current().MainFrame();
    if (frame == nullptr)
        return;
    std::vector<LeftBehindRecord> records = LeftBehindRecord::ClaimAll();
    std::vector<LeftBehindRecord *> unusable;
    for (LeftBehindRecord &left : records) {
        if (left.State() != Condition::Intact) {
            unusable.push_back(&left);
            continue;
        }
        const RecoveryRecord &record = left.Contents().record;
        const bool changed = OriginalChanged(record);
        switch (Ask(*frame, changed ? QMessageBox::Warning : QMessageBox::Question, QuestionText(record, changed), true)) {
        case Answer::Recover:
            // A text without a file goes back as an untitled document, whose Save asks for a name.
            Recover(*frame, left, !changed && !record.file.isEmpty());
            break;
        case Answer::Discard:
            left.Remove();
            break;
        case Answer::Keep:
            break;
        }
    }
    if (unusable.empty())
        return;
    const bool recoverable = std::any_of(unusable.begin(), unusable.end(), [](const LeftBehindRecord *left) { return HasText(*left); });
    switch (Ask(*frame, QMessageBox::Warning, UnusableText(unusable, recoverable), recoverable)) {
    case Answer::Recover:
        for (LeftBehindRecord *left : unusable) {
            if (HasText(*left))
                Recover(*frame, *left, false);
        }
        break;
    case Answer::Discard:
        for (LeftBehindRecord *left : unusable)
            left->Remove();
        break;
    case Answer::Keep:
        break;
    }
}
