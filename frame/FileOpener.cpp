#include "frame/FileOpener.h"

#include "document/DocumentFile.h"
#include "document/EditBuffer.h"
#include "document/ReadMessages.h"
#include "editor/OpenDocuments.h"
#include "editor/frmPad.h"
#include "frame/Application.h"
#include "frame/Frame.h"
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
    const QString folder = FolderOf(path);
    frmPad *document = frame->CreateDocument();
    document->BindFile(path, read.format, read.snapshot);
    {
        PointerGuard wait(Qt::WaitCursor);
        document->LoadText(read.text);
        document->Text1()->setReadOnly(read.readOnly);
        document->SetCaption(path);
        frame->SetOpenFolder(folder);
        document->SetEnvironment(EnvironmentForPath(path));
        document->SetModified(false);
        frame->ShowDocument(document);
        frame->SetOpenFolder(folder);
        AddRecentFile(path);
    }
    if (read.readOnly)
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
