#include "frame/FileOpener.h"

#include "frame/Application.h"
#include "widgets/DeferredFileDialog.h"
#include "widgets/PointerGuard.h"
#include "settings/RecentFiles.h"
#include "app/frmMain.h"
#include "settings/modUtility.h"
#include "document/DocumentFile.h"
#include "document/EditBuffer.h"
#include "editor/OpenDocuments.h"
#include "editor/frmPad.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>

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

void Warn(const QString &text)
{
    QMessageBox::warning(Application::Current().MainWindow(), QStringLiteral("Korvel"), text);
}

void SetOpenDialogFolder(const QString &folder)
{
    if (frmMain *main = Application::Current().MainWindow(); main && !folder.isEmpty())
        main->CommDlg()->setDirectory(folder);
}

} // namespace

QString FolderOf(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

void OpenDocumentFile(const QString &path)
{
    if (frmPad *open = Application::Current().Documents().WithFile(path)) {
        open->SubWindow()->mdiArea()->setActiveSubWindow(open->SubWindow());
        return;
    }
    DocumentRead read = ReadDocument(path);
    if (read.status != DocumentRead::Status::Read) {
        Warn(ReadFailureText(read, path));
        if (read.status == DocumentRead::Status::CannotOpen) {
            ForgetRecentFile(path);
            RebuildRecentMenus();
        }
        return;
    }
    const QString folder = FolderOf(path);
    auto *document = new frmPad;
    document->BindFile(path, read.format, read.snapshot);
    {
        PointerGuard wait(Qt::WaitCursor);
        document->LoadText(read.text);
        document->Text1()->setReadOnly(read.readOnly);
        document->SetCaption(path);
        SetOpenDialogFolder(folder);
        document->SetEnvironment(EnvironmentForPath(path));
        document->SetModified(false);
        document->ShowDocument();
        SetOpenDialogFolder(folder);
        AddRecentFile(path);
    }
    if (read.readOnly)
        Warn(ReadOnlyText(path));
}

QString ReadFailureText(const DocumentRead &read, const QString &path)
{
    switch (read.status) {
    case DocumentRead::Status::Read:
        break;
    case DocumentRead::Status::CannotOpen:
        return QStringLiteral("Error opening file: ") + path;
    case DocumentRead::Status::TooLarge:
        return QStringLiteral("The file is too large to open.");
    case DocumentRead::Status::Binary:
        return QStringLiteral("The file is not text (") + read.binaryKind + QStringLiteral("), so it is not opened: ") + path;
    }
    return QString();
}

QString ReadOnlyText(const QString &path)
{
    return QStringLiteral("The file is opened read-only, because saving it would change characters that the editor "
                          "cannot hold: ") + path;
}

frmPad *NewUntitledDocument(DocumentEnvironment environment, const QString &text, int caret)
{
    auto *document = new frmPad;
    document->SetCaption(QStringLiteral("Untitled:") + QString::number(document->ID()));
    document->LoadText(text);
    document->SetEnvironment(environment);
    document->Buffer().SetSelStart(caret);
    document->SetModified(false);
    document->ShowDocument();
    return document;
}

void OpenDroppedFiles(const QMimeData *data)
{
    if (data == nullptr || !data->hasUrls())
        return;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            OpenDocumentFile(url.toLocalFile());
    }
}

void ShowOpenDialog()
{
    frmMain *main = Application::Current().MainWindow();
    if (main == nullptr)
        return;
    main->CommDlg()->selectFile(QString());
    if (main->CommDlg()->exec() != QDialog::Accepted || main->CommDlg()->selectedFiles().isEmpty())
        return;
    OpenDocumentFile(main->CommDlg()->selectedFiles().constFirst());
}

void AddRecentFile(const QString &path)
{
    RecordRecentFile(path);
    RebuildRecentMenus();
}

void RebuildRecentMenus()
{
    const QStringList entries = RecentFileEntries();
    if (frmMain *main = Application::Current().MainWindow())
        main->ShowRecentFiles(entries);
    for (frmPad *document : Application::Current().Documents().All())
        document->ShowRecentFiles(entries);
}

void ShowRecentItems(const QList<QAction *> &items, const QStringList &entries)
{
    int number = 0;
    for (QAction *item : items) {
        if (number == 0) {
            // The separator stays once shown.
            if (!entries.isEmpty())
                item->setVisible(true);
        } else {
            const bool shown = number <= entries.size();
            item->setVisible(shown);
            if (shown) {
                const QString path = entries.value(number - 1);
                // The path travels in the item's data; the caption doubles "&" so it shows as typed.
                item->setData(path);
                item->setText(QStringLiteral("&") + QString::number(number) + QLatin1Char(' ')
                              + QString(path).replace(QLatin1Char('&'), QStringLiteral("&&")));
            }
        }
        ++number;
    }
}

void ConnectRecentItems(const QList<QAction *> &items)
{
    for (QAction *item : items.mid(1))
        QObject::connect(item, &QAction::triggered, item, [item] { OpenDocumentFile(item->data().toString()); });
}
