#include "find/frmFind.h"

#include "document/EditBuffer.h"
#include "document/FindHandler.h"
#include "editor/frmPad.h"
#include "find/FindCommands.h"
#include "frame/Application.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<frmFind> OpenWindow;

constexpr int WindowWidth = 368;
constexpr int RowHeight = 32; // the Replace row, by which the two modes differ
constexpr int OtherTop[] = {40, 72};
constexpr int OtherHeight = 56;
constexpr int BottomMargin = 8;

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

    txtFind = MakeRow(this, lblFind, "lblFind", "txtFind", QStringLiteral("Find What:"), 8);
    cmdFindNext = MakeButton(this, "cmdFindNext", QStringLiteral("Find Next"), 8);
    cmdFindNext->setDefault(true);

    picReplace = new QWidget(this);
    picReplace->setObjectName(QStringLiteral("picReplace"));
    picReplace->setGeometry(0, OtherTop[0], WindowWidth, RowHeight);
    txtReplace = MakeRow(picReplace, lblReplace, "lblReplace", "txtReplace", QStringLiteral("Replace With:"), 0);
    cmdReplace = MakeButton(picReplace, "cmdReplace", QStringLiteral("Replace"), 0);

    picOther = new QWidget(this);
    picOther->setObjectName(QStringLiteral("picOther"));
    picOther->resize(WindowWidth, OtherHeight);
    chkMatchCase = MakeCheckBox(picOther, "chkMatchCase", QStringLiteral("Match Case"), 2);
    chkWholeWord = MakeCheckBox(picOther, "chkWholeWord", QStringLiteral("Find Whole Word Only"), 28);
    cmdCancel = MakeButton(picOther, "cmdCancel", QStringLiteral("Cancel"), 0);
    cmdChangeMode = MakeButton(picOther, "cmdChangeMode", QString(), 30);

    QWidget *const order[] = {txtFind, cmdFindNext, txtReplace, cmdReplace, chkMatchCase, chkWholeWord, cmdCancel, cmdChangeMode};
    for (std::size_t index = 1; index < std::size(order); ++index)
        setTabOrder(order[index - 1], order[index]);

    FindHandler &handler = Application::Current().Find();
    connect(txtFind, &QLineEdit::textChanged, this, &frmFind::FindTextChanged);
    connect(chkMatchCase, &QCheckBox::toggled, this, [&handler](bool on) { handler.MatchCase = on; });
    connect(chkWholeWord, &QCheckBox::toggled, this, [&handler](bool on) { handler.WholeWord = on; });
    connect(cmdFindNext, &QPushButton::clicked, this, [this, &handler] {
        handler.FindText = txtFind->text();
        FindInActiveDocument();
    });
    connect(cmdReplace, &QPushButton::clicked, this, [this, &handler] {
        handler.FindText = txtFind->text();
        ReplaceInActiveDocument(txtReplace->text());
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdChangeMode, &QPushButton::clicked, this, [this] {
        SetMode(1 - mode);
        txtFind->selectAll();
        txtFind->setFocus();
    });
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
    OpenWindow->SetMode(static_cast<int>(StartMode));
    OpenWindow->show();
    OpenWindow->raise();
    OpenWindow->activateWindow();
    OpenWindow->txtFind->setFocus();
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
    txtFind->setText(selected.isEmpty() ? handler.FindText : selected);
    FindTextChanged(); // also when the text was already empty
    txtReplace->setText(handler.ReplaceText);
    chkMatchCase->setChecked(handler.MatchCase);
    chkWholeWord->setChecked(handler.WholeWord);
    txtFind->selectAll();
    SetMode(0);
}

void frmFind::SetMode(int value)
{
    mode = value == 1 ? 1 : 0;
    picReplace->setVisible(mode == 1);
    picOther->move(0, OtherTop[mode]);
    setFixedSize(WindowWidth, OtherTop[mode] + OtherHeight + BottomMargin);
    cmdChangeMode->setText(mode == 1 ? QStringLiteral("Find...") : QStringLiteral("Replace..."));
}

void frmFind::FindTextChanged()
{
    Application::Current().Find().SearchState = 0;
    const bool any = !txtFind->text().isEmpty();
    cmdFindNext->setEnabled(any);
    cmdReplace->setEnabled(any);
}

void frmFind::done(int result)
{
    FindHandler &handler = Application::Current().Find();
    handler.FindText = txtFind->text();
    handler.ReplaceText = txtReplace->text();
    handler.MatchCase = chkMatchCase->isChecked();
    handler.WholeWord = chkWholeWord->isChecked();
    QDialog::done(result);
    deleteLater();
}
