#include "editor/PadDiskWatch.h"

#include "document/DocumentFile.h"
#include "document/EditBuffer.h"
#include "document/ReadMessages.h"
#include "editor/frmPad.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

const QString Korvel = QStringLiteral("Korvel");

// How soon the file is looked at again once the modal window that held a notice back has gone.
constexpr int RecheckDelay = 200;

} // namespace

PadDiskWatch::PadDiskWatch(frmPad *owner) : DiskWatch(owner), document(owner)
{
    recheck.setSingleShot(true);
    recheck.setInterval(RecheckDelay);
    connect(&recheck, &QTimer::timeout, this, [this] { Act(Check()); });
    connect(this, &DiskWatch::Checked, this, &PadDiskWatch::Act);
    connect(document, &frmPad::Saved, this, [this] { failure.reset(); });
}

void PadDiskWatch::Act(DiskState state)
{
    // Never a box inside another's event loop: the states that pass meanwhile are not asked
    // about, only the one the file is in once the window has closed.
    if (QApplication::activeModalWidget() != nullptr) {
        recheck.start();
        return;
    }
    // After a failed reload the state stays "changed": each later change of the file is tried again.
    if (failure && state == DiskState::Changed && !document->Modified()) {
        if (modAPI::IdentifyFile(Path()) != failedFile)
            Reload();
        return;
    }
    switch (React(state, document->Modified())) {
    case Reaction::None:
    case Reaction::AskOverwrite:
        break;
    case Reaction::Reload:
        Reload();
        break;
    case Reaction::AskReload:
        if (QMessageBox::question(document, Korvel,
                                  QStringLiteral("The file [") + Path()
                                      + QStringLiteral("] has changed on disk.\nDo you want to reload it and lose "
                                                       "your changes?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes)
            Reload();
        break;
    case Reaction::ReportMissing:
        // The text stays as it was; as modified, a save writes the file back.
        document->SetModified(true);
        emit FileGone();
        QMessageBox::warning(document, Korvel,
                             QStringLiteral("The file [") + Path()
                                 + QStringLiteral("] has been deleted or moved away.\nIts text stays open; saving "
                                                  "writes it back."));
        break;
    }
}

// The file read again as opening reads it, keeping the caret's line and the scroll position.
void PadDiskWatch::Reload()
{
    const QString path = Path();
    const modAPI::FileIdentity file = modAPI::IdentifyFile(path);
    const DocumentRead read = ReadDocument(path);
    if (read.status != DocumentRead::Status::Read) {
        const bool told = failure == read.status;
        failure = read.status;
        failedFile = file;
        if (!told)
            QMessageBox::warning(document, Korvel, ReadFailureText(read, path));
        return;
    }
    failure.reset();
    EditBuffer &buffer = document->Buffer();
    const int line = buffer.LineOfOffset(buffer.SelStart());
    const int scroll = buffer.VerticalScrollPosition();
    document->BindFile(path, read.format, read.snapshot);
    document->LoadText(read.text);
    document->Text1()->setReadOnly(read.readOnly);
    buffer.SetSelStart(buffer.LineStart(std::min(line, buffer.LineCount() - 1)));
    buffer.ScrollTo(scroll);
    document->SetModified(false);
    if (read.readOnly)
        QMessageBox::warning(document, Korvel, ReadOnlyText(path));
}

bool PadDiskWatch::MayOverwrite()
{
    if (BeforeSave() != Reaction::AskOverwrite)
        return true;
    return QMessageBox::question(document, Korvel,
                                 QStringLiteral("The file [") + Path()
                                     + QStringLiteral("] has changed on disk since it was read.\nDo you want to "
                                                      "overwrite it?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}
