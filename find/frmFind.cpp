#include "find/frmFind.h"

#include "document/EditBuffer.h"
#include "document/FindHandler.h"
#include "editor/frmPad.h"
#include "find/FindCommands.h"
#include "frame/Application.h"
#include "widgets/WhenFramed.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<frmFind> OpenWindow;

constexpr int WindowWidth = 368;
constexpr int RowHeight = 32; // the Replace row, by which the two modes differ
constexpr int OtherHeight = 56;

// Where the options stand, and the window's outer height, frame and title bar included.
struct ModeLayout {
    int otherTop;
    int outerHeight;
};
constexpr ModeLayout FindLayout{40, 137};
constexpr ModeLayout ReplaceLayout{72, 169};

const ModeLayout &LayoutOf(FindMode mode)
{
    return mode == FindMode::Replace ? ReplaceLayout : FindLayout;
}

QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption, int top)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(276, top, 84, 26);
    return button;
}

// A label and its text box on one row; the label names the box for screen readers.
QLineEdit *MakeRow(QWidget *parent, QLabel *&label, const char *labelName, const char *boxName,
                   const QString &caption, int top)
{
    label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setGeometry(8, top + 3, 92, 20);
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(boxName));
    box->setGeometry(100, top + 1, 168, 24);
    label->setBuddy(box);
    return box;
}

QCheckBox *MakeCheckBox(QWidget *parent, const char *name, const QString &caption, int top)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(8, top, 240, 22);
    return box;
}

} // namespace

frmFind::frmFind(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QStringLiteral("Find"));
    setModal(false);

    findBox = MakeRow(this, findLabel, "lblFind", "txtFind", QStringLiteral("Find What:"), 8);
    findNextButton = MakeButton(this, "cmdFindNext", QStringLiteral("Find Next"), 8);
    findNextButton->setDefault(true);

    replaceRow = new QWidget(this);
    replaceRow->setObjectName(QStringLiteral("picReplace"));
    replaceRow->setGeometry(0, FindLayout.otherTop, WindowWidth, RowHeight);
    QLabel *replaceLabel = nullptr;
    replaceBox = MakeRow(replaceRow, replaceLabel, "lblReplace", "txtReplace", QStringLiteral("Replace With:"), 0);
    replaceButton = MakeButton(replaceRow, "cmdReplace", QStringLiteral("Replace"), 0);

    otherRow = new QWidget(this);
    otherRow->setObjectName(QStringLiteral("picOther"));
    otherRow->resize(WindowWidth, OtherHeight);
    matchCaseBox = MakeCheckBox(otherRow, "chkMatchCase", QStringLiteral("Match Case"), 2);
    wholeWordBox = MakeCheckBox(otherRow, "chkWholeWord", QStringLiteral("Find Whole Word Only"), 28);
    QPushButton *cancelButton = MakeButton(otherRow, "cmdCancel", QStringLiteral("Cancel"), 0);
    changeModeButton = MakeButton(otherRow, "cmdChangeMode", QString(), 30);

    QWidget *const order[] = {findBox,      findNextButton, replaceBox,   replaceButton,
                              matchCaseBox, wholeWordBox,   cancelButton, changeModeButton};
    for (std::size_t index = 1; index < std::size(order); ++index)
        setTabOrder(order[index - 1], order[index]);

    FindHandler &handler = Application::Current().Find();
    connect(findBox, &QLineEdit::textChanged, this, &frmFind::FindTextChanged);
    connect(matchCaseBox, &QCheckBox::toggled, this, [&handler](bool on) { handler.MatchCase = on; });
    connect(wholeWordBox, &QCheckBox::toggled, this, [&handler](bool on) { handler.WholeWord = on; });
    connect(findNextButton, &QPushButton::clicked, this, [this, &handler] {
        handler.FindText = findBox->text();
        FindInActiveDocument();
    });
    connect(replaceButton, &QPushButton::clicked, this, [this, &handler] {
        handler.FindText = findBox->text();
        ReplaceInActiveDocument(replaceBox->text());
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(changeModeButton, &QPushButton::clicked, this, [this] {
        SetMode(mode == FindMode::Find ? FindMode::Replace : FindMode::Find);
        findBox->selectAll();
        findBox->setFocus();
    });
    // A window manager's frame and title bar come off the inside, once they are known.
    WhenFramed(this, [this] { SetMode(mode); });
}

frmFind *frmFind::Instance()
{
    return OpenWindow;
}

frmFind *frmFind::Start(frmPad &document, FindMode StartMode)
{
    if (OpenWindow == nullptr) {
        OpenWindow = new frmFind(Application::Current().DialogOwner());
        OpenWindow->Load(document);
    }
    OpenWindow->SetMode(StartMode);
    OpenWindow->show();
    OpenWindow->raise();
    OpenWindow->activateWindow();
    OpenWindow->findBox->setFocus();
    return OpenWindow;
}

void frmFind::Load(const frmPad &document)
{
    if (const QWidget *main = parentWidget()) {
        const QRect frame = main->frameGeometry();
        move(frame.left() + frame.width() / 2, frame.top() + int(0.3 * frame.height()));
    }
    FindHandler &handler = Application::Current().Find();
    const QString selected = document.Buffer().SelText();
    findBox->setText(selected.isEmpty() ? handler.FindText : selected);
    FindTextChanged(); // also when the text was already empty
    replaceBox->setText(handler.ReplaceText);
    matchCaseBox->setChecked(handler.MatchCase);
    wholeWordBox->setChecked(handler.WholeWord);
    findBox->selectAll();
    SetMode(FindMode::Find);
}

void frmFind::SetMode(FindMode value)
{
    mode = value;
    const bool replace = mode == FindMode::Replace;
    replaceRow->setVisible(replace);
    otherRow->move(0, LayoutOf(mode).otherTop);
    const int frame = frameGeometry().height() - height();
    setFixedSize(WindowWidth, LayoutOf(mode).outerHeight - frame);
    changeModeButton->setText(replace ? QStringLiteral("Find...") : QStringLiteral("Replace..."));
}

void frmFind::FindTextChanged()
{
    Application::Current().Find().SearchState = FindHandler::Search::None;
    const bool any = !findBox->text().isEmpty();
    findNextButton->setEnabled(any);
    replaceButton->setEnabled(any);
}

void frmFind::done(int result)
{
    FindHandler &handler = Application::Current().Find();
    handler.FindText = findBox->text();
    handler.ReplaceText = replaceBox->text();
    handler.MatchCase = matchCaseBox->isChecked();
    handler.WholeWord = wholeWordBox->isChecked();
    QDialog::done(result);
    deleteLater();
}
