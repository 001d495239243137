#include "editor/frmPad.h"

#include "document/CaretPosition.h"
#include "document/DocumentFont.h"
#include "document/PreviewFile.h"
#include "editor/OpenDocuments.h"
#include "editor/PadDiskWatch.h"
#include "editor/PadStatusBar.h"
#include "editor/PreviewPane.h"
#include "editor/TextAreaBuffer.h"
#include "platform/KeyboardDigit.h"
#include "settings/modUtility.h"
#include "templates/IndentEngine.h"
#include "templates/KeyboardRules.h"
#include "widgets/DeferredFileDialog.h"
#include "widgets/DroppedFiles.h"
#include "widgets/PointerGuard.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

constexpr int PreviewGap = 8;
const QString Korvel = QStringLiteral("Korvel");
const QString UntitledPrefix = QStringLiteral("Untitled:");

int RefreshDelay()
{
    return GetIntSetting(SettingKeys::RefreshDelay);
}

bool JspEnabled()
{
    return GetBoolSetting(SettingKeys::JSPEnabled);
}

QString EnvironmentItemName(DocumentEnvironment environment)
{
    return QStringLiteral("mnuEnv(%1)").arg(static_cast<int>(environment));
}

constexpr DocumentEnvironment Environments[] = {DocumentEnvironment::Text, DocumentEnvironment::Java, DocumentEnvironment::Web};
constexpr PreviewLayout Layouts[] = {PreviewLayout::None, PreviewLayout::Horizontal, PreviewLayout::Vertical};

bool HasFiles(const QMimeData *data)
{
    return data != nullptr && data->hasUrls();
}

} // namespace

frmPad::frmPad(OpenDocuments &documents, const MenuMaker &makeMenus, QWidget *parent)
    : QWidget(parent), textArea(new CodeTextArea(this)), statusBar(new PadStatusBar(this)),
      previewPane(new PreviewPane(this)), saveDialog(new DeferredFileDialog(this)), buffer(new TextAreaBuffer(textArea)),
      diskWatch(new PadDiskWatch(this)), documents(documents), menus(makeMenus(this))
{
    SetID(documents.Add(this));
    setWindowTitle(UntitledPrefix);
    setAcceptDrops(true);

    textArea->setObjectName(QStringLiteral("Text1"));
    textArea->setAccessibleName(QStringLiteral("Text"));
    textArea->setLineWrapMode(QPlainTextEdit::NoWrap);
    textArea->setFont(DocumentFont(8.25));
    textArea->setTabStopDistance(TabStopDistance(QFontMetricsF(textArea->font())));
    textArea->installEventFilter(this);
    textArea->viewport()->installEventFilter(this);
    setFocusProxy(textArea);
    previewPane->hide();
    connect(previewPane->cmdPreview(), &QToolButton::clicked, this, &frmPad::RefreshPreview);

    saveDialog->setAcceptMode(QFileDialog::AcceptSave);
    saveDialog->setFileMode(QFileDialog::AnyFile);
    saveDialog->setOption(QFileDialog::DontConfirmOverwrite); // SaveAs asks its own question
    saveDialog->setWindowTitle(QStringLiteral("Save As"));

    lineTimer.setSingleShot(true);
    lineTimer.setInterval(1);
    connect(&lineTimer, &QTimer::timeout, this, &frmPad::UpdateLineColumn);
    // Templates, find and the keyboard rules move the caret too, not only keys and clicks.
    connect(textArea, &QPlainTextEdit::cursorPositionChanged, &lineTimer, qOverload<>(&QTimer::start));
    updateTimer.setSingleShot(true);
    updateTimer.setInterval(RefreshDelay());
    connect(&updateTimer, &QTimer::timeout, this, &frmPad::RefreshPreview);
    connect(buffer, &EditBuffer::Changed, this, &frmPad::TextChanged);

    connect(statusBar, &PadStatusBar::PanelClicked, this, [this](StatusPanel panel) {
        for (const DocumentEnvironment each : Environments) {
            if (panel == EnvironmentPanel(each))
                SetEnvironment(each);
        }
        for (const PreviewLayout each : Layouts) {
            if (panel == PreviewPanel(each))
                SetPreviewState(each);
        }
    });
    connect(statusBar, &PadStatusBar::FilesDropped, this, &frmPad::FilesDropped);
    connect(statusBar, &PadStatusBar::PanelDoubleClicked, this, [this](StatusPanel panel) {
        if (panel == StatusPanel::LineColumn)
            GoToLine();
    });
    ConnectMenus();

    SetEnvironment(DocumentEnvironment::Text);
    modified = false;
    SetPreviewState(static_cast<PreviewLayout>(GetIntSetting(SettingKeys::PreviewPane)));
}

frmPad::~frmPad()
{
    documents.Remove(this);
}

void frmPad::SetID(int value)
{
    if (id == 0)
        id = value;
}

void frmPad::LoadText(const QString &text)
{
    textArea->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void frmPad::SetCaption(const QString &caption)
{
    setWindowTitle(caption);
}

bool frmPad::HasFile() const
{
    return !StartsWith(Caption(), UntitledPrefix);
}

QMdiSubWindow *frmPad::SubWindow() const
{
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

// Room for a screenful of code beside the preview, whatever the text area would ask.
QSize frmPad::sizeHint() const
{
    return QSize(640, 440);
}

void frmPad::ConnectMenus()
{
    QAction *undo = menus.Action(QStringLiteral("mnuEditUndo"));
    connect(menus.Menu(QStringLiteral("mnuEdit")), &QMenu::aboutToShow, this,
            [this, undo] { undo->setEnabled(buffer->CanUndo()); });
}

void frmPad::SetEnvironment(DocumentEnvironment value)
{
    PointerGuard busy(Qt::BusyCursor);
    const int code = static_cast<int>(value);
    environment = (code >= 0 && code <= 2) ? value : DocumentEnvironment::Text;
    textArea->SetEnvironment(environment);
    for (const DocumentEnvironment each : Environments) {
        menus.Action(EnvironmentItemName(each))->setChecked(each == environment);
        statusBar->SetBevel(EnvironmentPanel(each), each == environment ? PanelBevel::Inset : PanelBevel::Raised);
    }
    UpdateMenus();
    emit ToolbarStateChanged(ToolbarStateOf(environment));
    LayOut();
    const bool web = environment == DocumentEnvironment::Web;
    if (previewState != PreviewLayout::None && web) {
        previewPane->SetTag(PreviewTag::Navigate);
        RefreshPreview();
    } else {
        updateTimer.stop();
    }
    if (HasFile())
        previewPane->EnableBaseUrl(textArea->palette().color(QPalette::Base));
    for (const PreviewLayout each : Layouts)
        statusBar->Panel(PreviewPanel(each))->setVisible(web);
    if (environment == DocumentEnvironment::Text) {
        saveDialog->setNameFilters({QStringLiteral("Text Documents (*.txt)"), QStringLiteral("All Files (*)")});
        saveDialog->setDefaultSuffix(QStringLiteral("txt"));
    } else if (environment == DocumentEnvironment::Java) {
        saveDialog->setNameFilters({QStringLiteral("Java Source Files (*.java)"), QStringLiteral("All Files (*)")});
        saveDialog->setDefaultSuffix(QStringLiteral("java"));
    } else {
        saveDialog->setNameFilters({QStringLiteral("Web Page Files (*.htm *.html *.jsp *.asp)"), QStringLiteral("All Files (*)")});
        saveDialog->setDefaultSuffix(DefaultWebExtension().mid(1));
    }
}

void frmPad::UpdateMenus()
{
    menus.Update(ToolbarStateOf(environment), JspEnabled());
}

void frmPad::SetPreviewState(PreviewLayout value)
{
    const int code = static_cast<int>(value);
    previewState = (code >= 0 && code <= 2) ? value : PreviewLayout::None;
    for (const PreviewLayout each : Layouts)
        statusBar->SetBevel(PreviewPanel(each), each == previewState ? PanelBevel::Inset : PanelBevel::Raised);
    if (previewState != PreviewLayout::None && environment == DocumentEnvironment::Web) {
        previewPane->SetTag(PreviewTag::Navigate);
        RefreshPreview();
    } else {
        updateTimer.stop();
    }
    LayOut();
}

void frmPad::LayOut()
{
    const int statusHeight = statusBar->sizeHint().height();
    const int width = std::max(this->width(), 0);
    const int height = std::max(this->height() - statusHeight, 0);
    statusBar->setGeometry(0, height, width, statusHeight);
    const PreviewLayout layout = environment == DocumentEnvironment::Web ? previewState : PreviewLayout::None;
    const int half = PreviewGap / 2;
    if (layout == PreviewLayout::Horizontal) {
        textArea->setGeometry(0, 0, width, height / 2 - half);
        previewPane->setGeometry(0, height / 2 + half, width, height / 2 - half);
    } else if (layout == PreviewLayout::Vertical) {
        textArea->setGeometry(0, 0, width / 2 - half, height);
        previewPane->setGeometry(width / 2 + half, 0, width / 2 - half, height);
    } else {
        textArea->setGeometry(0, 0, width, height);
    }
    previewPane->setVisible(layout != PreviewLayout::None);
}

void frmPad::UpdateSettings()
{
    // Unlike the environment switch, a Web document loses its Servlet menu here.
    const bool servlet = environment == DocumentEnvironment::Java && JspEnabled();
    menus.Menu(QStringLiteral("mnuServlet"))->menuAction()->setVisible(servlet);
    menus.Action(QStringLiteral("mnuHelpServlet"))->setVisible(servlet);
    textArea->UpdateSettings();
    LayOut();
    previewPane->LayOut();
    updateTimer.setInterval(RefreshDelay());
}

void frmPad::ShowRecentFiles(const QStringList &entries)
{
    menus.ShowRecentFiles(entries);
}

void frmPad::TextChanged()
{
    modified = true;
    if (environment == DocumentEnvironment::Web && previewState != PreviewLayout::None)
        ArmPreviewTimer();
}

void frmPad::ArmPreviewTimer()
{
    // A delay of 0 never fires: the preview then follows only switches and the refresh button.
    if (updateTimer.interval() > 0 && !updateTimer.isActive())
        updateTimer.start();
}

void frmPad::RefreshPreview()
{
    previewPane->Refresh({HasFile() ? Caption() : QString(), id, buffer->Text(), format});
    updateTimer.stop();
}

void frmPad::UpdateLineColumn()
{
    statusBar->SetLineColumn(LineColumnText(*buffer, lastSelStart));
}

void frmPad::GoToLine()
{
    bool answered = false;
    const QString answer = QInputDialog::getText(this, QStringLiteral("Go To..."), QStringLiteral("Go to Line #:"),
                                                 QLineEdit::Normal, QString(), &answered);
    const std::optional<int> offset = answered ? GoToLineOffset(*buffer, answer) : std::nullopt;
    if (!offset)
        return;
    buffer->SetSelStart(*offset);
    UpdateLineColumn();
}

QStringList frmPad::SelectLines(bool Highlight)
{
    return ::SelectLines(*buffer, Highlight);
}

int frmPad::CountTabs(const QString &str)
{
    return ::CountTabs(*buffer, ReadCodeFormat(), str);
}

bool frmPad::QueryClose()
{
    if (!modified)
        return true;
    if (QMdiSubWindow *window = SubWindow())
        window->mdiArea()->setActiveSubWindow(window);
    const auto answer = QMessageBox::warning(
        this, Korvel,
        QStringLiteral("The text in [") + Caption() + QStringLiteral("] has changed.\nDo you want to save the changes?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        return Save(); // a save that did not go through keeps the document open
    return answer == QMessageBox::No;
}

void frmPad::Unload()
{
    if (unloading)
        return;
    unloading = true;
    diskWatch->Stop();
    file.close();
    documents.Remove(this);
    emit Unloaded();
    if (HasFile())
        DeleteOwnPreviewFile(Caption());
    if (QMdiSubWindow *window = SubWindow())
        window->close();
    else
        close();
}

void frmPad::closeEvent(QCloseEvent *event)
{
    // A compile or run of this document is still working on it.
    if (documents.CommandRunningFor(this) || (!unloading && !QueryClose())) {
        event->ignore();
        return;
    }
    event->accept();
    Unload();
}

void frmPad::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

void frmPad::dragEnterEvent(QDragEnterEvent *event)
{
    if (HasFiles(event->mimeData()))
        event->acceptProposedAction();
}

void frmPad::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    emit FilesDropped(DroppedFiles(event->mimeData()));
}

bool frmPad::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return watched == textArea && KeyDown(static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        shiftHeld = (key->modifiers() & Qt::ShiftModifier) != 0;
        // Asking the display costs a round trip, so only a lock key (or regaining the focus,
        // after a change made elsewhere) asks.
        if (key->key() == Qt::Key_CapsLock || key->key() == Qt::Key_NumLock)
            statusBar->RefreshLocks();
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        lineTimer.start();
        break;
    case QEvent::FocusIn:
        if (watched == textArea) {
            emit ToolbarStateChanged(ToolbarStateOf(environment));
            statusBar->RefreshLocks();
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // Only files may be dropped; dragged text is refused rather than inserted.
        if (HasFiles(static_cast<QDropEvent *>(event)->mimeData()))
            static_cast<QDropEvent *>(event)->acceptProposedAction();
        else
            event->ignore();
        return true;
    case QEvent::Drop:
        // Dropped files open as documents; nothing goes into the text.
        if (HasFiles(static_cast<QDropEvent *>(event)->mimeData())) {
            static_cast<QDropEvent *>(event)->acceptProposedAction();
            emit FilesDropped(DroppedFiles(static_cast<QDropEvent *>(event)->mimeData()));
        } else {
            event->ignore();
        }
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool frmPad::KeyDown(QKeyEvent *event)
{
    shiftHeld = (event->modifiers() & Qt::ShiftModifier) != 0;
    const bool control = (event->modifiers() & Qt::ControlModifier) != 0;
    const int key = event->key();
    bool swallowed = false;
    if (key == Qt::Key_Home) {
        swallowed = HomeKey(*buffer, shiftHeld, control);
    } else if (const std::optional<int> digit = control ? modAPI::MainKeyboardDigit(*event) : std::nullopt;
               digit && *digit >= 1 && *digit <= 3) {
        // The digit key itself: with Shift held a keyboard reports its shifted symbol instead.
        SetEnvironment(static_cast<DocumentEnvironment>(*digit - 1));
        swallowed = true;
    } else if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !control) {
        TypedTab(*buffer, ReadCodeFormat(), shiftHeld || key == Qt::Key_Backtab);
        swallowed = true;
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Shift+Enter too: the text area would otherwise put a line separator inside the line.
        TypedEnter(*buffer, ReadCodeFormat());
        swallowed = true;
    }
    lineTimer.start();
    return swallowed;
}
