#include "app/frmMain.h"

#include "app/CommandTable.h"
#include "app/OpenQueue.h"
#include "app/OpenRequest.h"
#include "document/EditBuffer.h"
#include "editor/OpenDocuments.h"
#include "editor/frmPad.h"
#include "frame/Application.h"
#include "frame/FileOpener.h"
#include "platform/InstanceServer.h"
#include "platform/modAPI.h"
#include "recovery/PadRecovery.h"
#include "recovery/RecoveryOffer.h"
#include "settings/RecentFiles.h"
#include "settings/SettingsStore.h"
#include "settings/WindowGeometry.h"
#include "settings/modUtility.h"
#include "widgets/AltLetterFilter.h"
#include "widgets/DeferredFileDialog.h"
#include "widgets/DroppedFiles.h"
#include "widgets/ImageList.h"
#include "widgets/PointerGuard.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

namespace {

// Long enough for the first paint and whatever the start-up queued, short of any user act.
constexpr int PointerPreparationDelay = 300;

// Twips per pixel of the primary screen, across and down.
QPointF TwipsPerPixel()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return {1440.0 / screen->logicalDotsPerInchX(), 1440.0 / screen->logicalDotsPerInchY()};
}

int Pixels(int twips, double twipsPerPixel)
{
    return static_cast<int>(RoundHalfEven(twips / twipsPerPixel));
}

int Twips(int pixels, double twipsPerPixel)
{
    return static_cast<int>(RoundHalfEven(pixels * twipsPerPixel));
}

frmPad *DocumentOf(QMdiSubWindow *window)
{
    return window ? qobject_cast<frmPad *>(window->widget()) : nullptr;
}

} // namespace

frmMain::frmMain(QWidget *parent)
    : QMainWindow(parent), program(Application::Current()), temporaryText(nullptr), openDialog(new DeferredFileDialog(this)), commandPromptDialog(new DeferredFileDialog(this)),
      workspace(new QMdiArea(this)), toolbar(new QToolBar(this)),
      server(new InstanceServer([](const QString &request) { return ParseOpenRequest(request).has_value(); }, this)),
      requests(new OpenQueue([this](const QString &path) { OpenRequested(path); }, this))
{
    // Opened once the sender has its answer, as dropped files once the drop is over: the
    // opener may show a message box.
    connect(server, &InstanceServer::RequestAccepted, this, [this](const QString &request) { requests->Add(*ParseOpenRequest(request)); });
    program.SetMainFrame(this);
    // Every window of the program lives while this one does: its dialogs, and the documents.
    qApp->installEventFilter(new AltLetterFilter(this));
    SettingsStore::SetWarningHandler([this](const QString &text) { ShowSettingsWarning(text); });
    setWindowTitle(QStringLiteral("Korvel"));
    setWindowIcon(ProgramIcon());
    setAcceptDrops(true);
    workspace->setObjectName(QStringLiteral("Workspace"));
    workspace->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(workspace);

    openDialog->setWindowTitle(QStringLiteral("Open"));
    openDialog->setAcceptMode(QFileDialog::AcceptOpen);
    openDialog->setFileMode(QFileDialog::ExistingFile);
    openDialog->setNameFilter(QStringLiteral("All Files (*)"));
    commandPromptDialog->setWindowTitle(QStringLiteral("Locate Command Prompt Program"));
    commandPromptDialog->setFileMode(QFileDialog::ExistingFile);
    commandPromptDialog->setNameFilter(QStringLiteral("Programs (*)"));
    commandPromptDialog->setDirectory(modAPI::HomeFolder());

    menus = CommandMenus::Build(this, nullptr, nullptr, Source());
    menus.ConnectRecentFiles(&OpenDocumentFile);
    BuildToolbar();
    ShowMenusOf(nullptr);
    connect(workspace, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *window) { ShowMenusOf(DocumentOf(window)); });
    SetToolbarState(ToolbarState::NoDocument);
}

frmMain::~frmMain()
{
    // Documents torn down with the frame must not bring its menus back meanwhile.
    disconnect(workspace, nullptr, this, nullptr);
    if (program.MainFrame() == this) {
        program.SetMainFrame(nullptr);
        SettingsStore::SetWarningHandler(nullptr);
    }
}

// A file asked for from outside, by a later start of the program or by a drop, both over by
// now (the program that dragged it no longer waits for the drop to finish): the window comes
// forward first, so the document, or why it cannot open, shows where the user looks.
void frmMain::OpenRequested(const QString &path)
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    OpenDocumentFile(path);
}

void frmMain::ShowSettingsWarning(const QString &text)
{
    // Beside the window, never modal: the store may speak during start-up or shutdown.
    QTimer::singleShot(0, this, [this, text] {
        auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Korvel"), text, QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->show();
    });
}

void frmMain::BuildToolbar()
{
    toolbar->setObjectName(QStringLiteral("Toolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, toolbar);
    for (const ToolbarButton &button : ToolbarButtons()) {
        const QString name = QString::fromLatin1(button.name);
        QAction *action = nullptr;
        if (button.separator) {
            action = toolbar->addSeparator();
            action->setObjectName(name);
            menus.Add(action);
        } else {
            action = menus.Action(name);
            if (action == nullptr)
                action = menus.AddAction(this, *FindCommand(name), Source());
            toolbar->addAction(action);
        }
        buttons.append({action, button});
    }
}

QLineEdit *frmMain::txtTemp()
{
    if (temporaryText == nullptr) {
        temporaryText = new QLineEdit(toolbar);
        temporaryText->setObjectName(QStringLiteral("txtTemp"));
        temporaryText->hide();
    }
    return temporaryText;
}

void frmMain::ShowMenusOf(frmPad *document)
{
    barMenus = document ? document->Menus().Bar() : menus.Bar();
    for (QMenu *menu : std::as_const(barMenus))
        connect(menu->menuAction(), &QAction::visibleChanged, this, &frmMain::RefreshMenuBar, Qt::UniqueConnection);
    RefreshMenuBar();
    // A document can become active without its text area taking the focus (restored from
    // an icon, or a click in its preview pane); the toolbar follows it all the same.
    if (document != nullptr)
        SetToolbarState(ToolbarStateOf(document->Environment()));
}

// A hidden menu stays out of the bar: the bar takes the access key of every menu it holds,
// shown or not, and two menus sharing a letter would then answer it by turns.
void frmMain::RefreshMenuBar()
{
    menuBar()->clear();
    for (QMenu *menu : std::as_const(barMenus)) {
        if (menu->menuAction()->isVisible())
            menuBar()->addMenu(menu);
    }
}

CommandSource frmMain::Source()
{
    return {Commands(), *this, [this] { return ActiveDocument(); }};
}

frmPad *frmMain::ActiveDocument() const
{
    return DocumentOf(workspace->activeSubWindow());
}

frmPad *frmMain::CreateDocument()
{
    auto *document = new frmPad(program.Documents(), [this](frmPad *made) {
        return CommandMenus::Build(made, made, &menus, Source());
    });
    HearDocument(document);
    new PadRecovery(document); // heard after the document has set Modified for a change
    return document;
}

void frmMain::HearDocument(frmPad *document)
{
    connect(document, &frmPad::ToolbarStateChanged, this, &frmMain::SetToolbarState);
    connect(document, &frmPad::FilesDropped, this, [this](const QStringList &paths) {
        for (const QString &path : paths)
            requests->Add(path);
    });
    connect(document, &frmPad::Saved, this, [this](const QString &path) {
        SetOpenFolder(FolderOf(path));
        AddRecentFile(path);
    });
    connect(document, &frmPad::Unloaded, this, [this] {
        if (program.Documents().IsEmpty()) {
            SetToolbarState(ToolbarState::NoDocument);
            RecentListChanged();
        }
    });
    // Every change of the text makes the next find step start afresh.
    connect(&document->Buffer(), &EditBuffer::Changed, this,
            [this] { program.Find().SearchState = FindHandler::Search::None; });
    QMenu *windowMenu = document->Menus().Menu(QStringLiteral("mnuWindow"));
    connect(windowMenu, &QMenu::aboutToShow, this, [this, windowMenu] { ListWindows(windowMenu); });
    document->Menus().ConnectRecentFiles(&OpenDocumentFile);
}

void frmMain::ShowDocument(frmPad *document)
{
    if (document->SubWindow() == nullptr) {
        QMdiSubWindow *window = workspace->addSubWindow(document);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowIcon(windowIcon());
        // The frame's own Close item claims Ctrl+F4 too, which would leave the key to neither;
        // File > Close, with its save prompt, keeps it.
        for (QAction *item : window->systemMenu()->actions())
            item->setShortcuts({});
        // Shown maximised first, it still needs a normal size for Restore and Cascade.
        window->resize(window->sizeHint().expandedTo(workspace->size() * 3 / 4));
    }
    QMdiSubWindow *window = document->SubWindow();
    window->showMaximized();
    workspace->setActiveSubWindow(window);
    RecentListChanged();
    document->Text1()->setFocus();
}

QString frmMain::ChooseFileToOpen()
{
    openDialog->selectFile(QString());
    if (openDialog->exec() != QDialog::Accepted || openDialog->selectedFiles().isEmpty())
        return QString();
    return openDialog->selectedFiles().constFirst();
}

QString frmMain::OpenFolder() const
{
    return openDialog->directory();
}

void frmMain::SetOpenFolder(const QString &folder)
{
    if (!folder.isEmpty())
        openDialog->setDirectory(folder);
}

void frmMain::RecentListChanged()
{
    const QStringList entries = RecentFileEntries();
    menus.ShowRecentFiles(entries);
    for (frmPad *document : program.Documents().All())
        document->ShowRecentFiles(entries);
}

void frmMain::SetToolbarState(ToolbarState state)
{
    for (const auto &[action, button] : std::as_const(buttons)) {
        if (button.needsDocument)
            action->setEnabled(state != ToolbarState::NoDocument);
        if (button.shown != CommandShown::Always)
            action->setVisible(IsShown(button.shown, state, false));
    }
}

void frmMain::ListWindows(QMenu *menu)
{
    const QList<QAction *> items = menu->actions();
    for (QAction *item : items) {
        if (item->property("documentEntry").toBool()) {
            menu->removeAction(item);
            item->deleteLater();
        }
    }
    const QList<QMdiSubWindow *> windows = workspace->subWindowList();
    if (!windows.isEmpty())
        menu->addSeparator()->setProperty("documentEntry", true);
    int number = 1;
    for (QMdiSubWindow *window : windows) {
        QAction *item = menu->addAction(QStringLiteral("&") + QString::number(number++) + QLatin1Char(' ')
                                        + window->windowTitle().replace(QLatin1Char('&'), QStringLiteral("&&")));
        item->setProperty("documentEntry", true);
        item->setCheckable(true);
        item->setChecked(window == workspace->activeSubWindow());
        connect(item, &QAction::triggered, this, [this, window] { workspace->setActiveSubWindow(window); });
    }
}

void frmMain::Load(const QStringList &commandLinePaths)
{
    RestoreGeometry();
    for (const auto &[action, button] : std::as_const(buttons)) {
        if (const Command *command = FindCommand(QString::fromLatin1(button.name)))
            action->setIcon(ListImagePicture(QString::fromLatin1(command->picture)));
    }
    const QString sdk = GetTextSetting(SettingKeys::JavaDir);
    if (!sdk.isEmpty())
        modAPI::PrependToSearchPath(sdk);
    QString folder = GetTextSetting(SettingKeys::DefaultDirectoryOther);
    if (!modAPI::ChangeWorkingFolder(folder)) {
        folder = modAPI::HomeFolder();
        modAPI::ChangeWorkingFolder(folder);
    }
    openDialog->setDirectory(folder);
    RecentListChanged();
    OfferRecoveredDocuments();
    for (const QString &path : commandLinePaths)
        OpenDocumentFile(path);
}

void frmMain::RestoreGeometry()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QPointF scale = TwipsPerPixel();
    const WindowBounds bounds =
        StoredWindowBounds(screen->geometry().width() * scale.x(), screen->geometry().height() * scale.y());
    resize(Pixels(bounds.width, scale.x()), Pixels(bounds.height, scale.y()));
    move(Pixels(bounds.left, scale.x()), Pixels(bounds.top, scale.y()));
    if (GetBoolSetting(SettingKeys::WindowState))
        setWindowState(windowState() | Qt::WindowMaximized);
}

void frmMain::SaveGeometry()
{
    const bool normal = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    if (!normal) {
        SaveWindowSettings(true, std::nullopt);
        return;
    }
    const QPointF scale = TwipsPerPixel();
    SaveWindowSettings(false, WindowBounds{Twips(width(), scale.x()), Twips(height(), scale.y()), Twips(x(), scale.x()),
                                           Twips(y(), scale.y())});
}

bool frmMain::ListenForRequests()
{
    return server->Listen();
}

void frmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (pointersPrepared)
        return;
    pointersPrepared = true;
    // A pointer's picture (a theme's are animations of several megabytes) loads when it is
    // first shown: the wait pointer's now, so that no open or save the user waits on loads
    // it, and the busy pointer's in a quiet moment after the first paint.
    PointerGuard::Prepare(Qt::WaitCursor);
    QTimer::singleShot(PointerPreparationDelay, this, [] { PointerGuard::Prepare(Qt::BusyCursor); });
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (program.Documents().CommandRunning()) {
        event->ignore();
        return;
    }
    const QList<frmPad *> documents = program.Documents().All();
    for (frmPad *document : documents) {
        if (!document->QueryClose()) {
            event->ignore();
            return;
        }
    }
    for (frmPad *document : documents)
        document->Unload();
    if (!program.Documents().IsEmpty()) {
        event->ignore();
        return;
    }
    SaveGeometry();
    server->Close();
    modAPI::RemovePerUserTempFolderIfEmpty();
    event->accept();
}

void frmMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    for (const QString &path : DroppedFiles(event->mimeData()))
        requests->Add(path);
}
