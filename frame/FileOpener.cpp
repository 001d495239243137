#include "frame/FileOpener.h"

#include "document/DocumentFile.h"
#include "document/EditBuffer.h"
#include "document/ReadMessages.h"
#include "editor/OpenDocuments.h"
#include "editor/frmPad.h"
#include "frame/Application.h"
#include "frame/Frame.h"
#include "platform/SafeWriteInPlace.h"
#include "settings/RecentFiles.h"
#include "settings/modUtility.h"
#include "widgets/PointerGuard.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>

namespace {

DocumentEnvironment EnvironmentForPath(const QString &path)
{
    if (EndsWith(path, QStringLiteral(".java")))
        return DocumentEnvironment::Java;
    for (const QString &extension : {QStringLiteral(".htm"), QStringLiteral(".html"), QStringLiteral(".jsp"),
                                     QStringLiteral(".asp"), DefaultWebExtension()}) {
        if (EndsWith(path, extension))
            return DocumentEnvironment::Web;
    }
    return DocumentEnvironment::Text;
}

void Warn(Frame &frame, const QString &text)
{
    QMessageBox::warning(frame.DialogOwner(), QStringLiteral("Korvel"), text);
}

// A save of path that was killed while it rewrote the file in place left a mix of new and
// old text in it: says so and offers the text from before, kept in the save's backup. The
// backup's reading when the user takes it; otherwise not Read.
DocumentRead OfferedBackup(Frame &frame, const QString &path)
{
    const QString backup = modAPI::InterruptedSaveBackup(path);
    if (backup.isEmpty())
        return {};
    const auto answer = QMessageBox::question(
        frame.DialogOwner(), QStringLiteral("Korvel"),
        QStringLiteral("A save of [") + path
            + QStringLiteral("] was cut off before it finished, so the file may hold new text at its start and old "
                             "text after it. The text from before that save is kept in [")
            + backup + QStringLiteral("].\nDo you want to open that text instead? Saving it then writes it back."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return answer == QMessageBox::Yes ? ReadDocument(backup) : DocumentRead{};
}

} // namespace

void OpenDocumentFile(const QString &path)
{
    Application &program = Application::Current();
    if (frmPad *open = program.Documents().WithFile(path)) {
        if (QMdiSubWindow *window = open->SubWindow())
            window->mdiArea()->setActiveSubWindow(window);
        return;
    }
    Frame *frame = program.MainFrame();
    if (frame == nullptr)
        return;
    DocumentRead read = ReadDocument(path);
    if (read.status != DocumentRead::Status::Read) {
        Warn(*frame, ReadFailureText(read, path));
        if (read.status == DocumentRead::Status::CannotOpen) {
            ForgetRecentFile(path);
            RebuildRecentMenus();
        }
        return;
    }
    // Bound to the file as it is, so that only the document differs from it.
    const DocumentRead backup = OfferedBackup(*frame, path);
    const bool fromBackup = backup.status == DocumentRead::Status::Read;
    const DocumentRead &shown = fromBackup ? backup : read;
    const QString folder = FolderOf(path);
    frmPad *document = frame->CreateDocument();
    document->BindFile(path, shown.format, read.snapshot);
    {
        PointerGuard wait(Qt::WaitCursor);
        document->LoadText(shown.text);
        document->Text1()->setReadOnly(shown.readOnly);
        document->SetCaption(path);
        frame->SetOpenFolder(folder);
        document->SetEnvironment(EnvironmentForPath(path));
        document->SetModified(fromBackup);
        frame->ShowDocument(document);
        frame->SetOpenFolder(folder);
        AddRecentFile(path);
    }
    if (shown.readOnly)
        Warn(*frame, ReadOnlyText(path));
}

frmPad *NewUntitledDocument(DocumentEnvironment environment, const QString &text, int caret)
{
    Frame *frame = Application::Current().MainFrame();
    if (frame == nullptr)
        return nullptr;
    frmPad *document = frame->CreateDocument();
    document->SetCaption(QStringLiteral("Untitled:") + QString::number(document->ID()));
    document->LoadText(text);
    document->SetEnvironment(environment);
    document->Buffer().SetSelStart(caret);
    document->SetModified(false);
    frame->ShowDocument(document);
    return document;
}

void ShowOpenDialog(Frame &frame)
{
    const QString path = frame.ChooseFileToOpen();
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

void AddRecentFile(const QString &path)
{
    RecordRecentFile(path);
    RebuildRecentMenus();
}

void RebuildRecentMenus()
{
    if (Frame *frame = Application::Current().MainFrame())
        frame->RecentListChanged();
}
