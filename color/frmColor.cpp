#include "color/frmColor.h"

#include "color/ColourPick.h"
#include "color/ColourTable.h"
#include "widgets/ScreenCentre.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace {

const char *const RgbLabels[] = {"Red", "Green", "Blue"};

QLineEdit *MakeBox(QWidget *owner, const QString &name, int length, const QString &accepted, const QString &text)
{
    auto *box = new QLineEdit(text, owner);
    box->setObjectName(name);
    box->setMaxLength(length);
    // Other typed characters are dropped; Backspace always works.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(accepted), box));
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('W')) * (length + 1) + 8);
    return box;
}

} // namespace

QString frmColor::Start(const QString &initColor)
{
    ColourPick pick(initColor);
    frmColor picker(pick, QApplication::activeWindow());
    picker.exec();
    return pick.Result();
}

frmColor::frmColor(ColourPick &pick, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      swatch(new QLabel(this)),
      hexBox(MakeBox(this, QStringLiteral("txtHex"), 6, QStringLiteral("[0-9A-Fa-f]*"), QStringLiteral("000000"))),
      okButton(new QPushButton(QStringLiteral("OK"), this)),
      cancelButton(new QPushButton(QStringLiteral("Cancel"), this)), pick(pick)
{
    setObjectName(QStringLiteral("frmColor"));
    setWindowTitle(QStringLiteral("Spectrum"));

    auto *grid = new QGridLayout(this);
    for (int index = 0; index < 3; ++index) {
        const QString number = QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
        QLineEdit *box = MakeBox(this, QStringLiteral("txtRGB") + number, 3, QStringLiteral("[0-9]*"), QStringLiteral("0"));
        box->setAlignment(Qt::AlignCenter);
        auto *label = new QLabel(QString::fromLatin1(RgbLabels[index]), this);
        label->setBuddy(box);
        box->setAccessibleName(label->text());
        auto *bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(QStringLiteral("hsbRGB") + number);
        bar->setAccessibleName(label->text());
        bar->setRange(0, 255);
        bar->setSingleStep(1);
        bar->setPageStep(10);
        bar->setMinimumWidth(256);
        bar->setFocusPolicy(Qt::StrongFocus); // a stop in the tab order, moved by the arrow keys
        bar->setInvertedControls(false); // a scroll bar's own setting sends Right and Page Up downwards
        grid->addWidget(label, index, 0);
        grid->addWidget(box, index, 1);
        grid->addWidget(bar, index, 2);
        componentBoxes.append(box);
        componentBars.append(bar);
        connect(bar, &QScrollBar::valueChanged, this, &frmColor::ScrollChanged);
        connect(box, &QLineEdit::textChanged, this, [this, index] { RgbChanged(index); });
        box->installEventFilter(this);
    }

    swatch->setObjectName(QStringLiteral("picColor"));
    swatch->setAutoFillBackground(true);
    swatch->setFrameShape(QFrame::Box);
    swatch->setMinimumSize(48, 24);
    hexBox->setAccessibleName(QStringLiteral("Hex"));
    hexBox->installEventFilter(this);
    connect(hexBox, &QLineEdit::textChanged, this, &frmColor::HexChanged);

    // Neither button answers Enter; Escape does nothing either (keyPressEvent).
    for (QPushButton *button : {okButton, cancelButton}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    okButton->setObjectName(QStringLiteral("cmdOK"));
    cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    connect(okButton, &QPushButton::clicked, this, [this] {
        this->pick.Confirm(hexBox->text());
        accept();
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(swatch, 1);
    bottom->addWidget(hexBox);
    bottom->addStretch();
    bottom->addWidget(okButton);
    bottom->addWidget(cancelButton);
    grid->addLayout(bottom, 3, 0, 1, 3);

    BuildMenu();
    ShowColour(0, 0, 0, -1);
    if (const std::optional<QString> opening = pick.Opening())
        PutHex(*opening);

    setFixedSize(sizeHint());
    CentreOnScreen(this);
}

void frmColor::BuildMenu()
{
    auto *bar = new QMenuBar(this);
    // A global menu bar would take the menu out of the dialog.
    bar->setNativeMenuBar(false);
    colorsMenu = bar->addMenu(QStringLiteral("C&olors"));
    colorsMenu->setObjectName(QStringLiteral("mnuColors"));
    const QList<NamedColour> &table = ColourTable();
    for (qsizetype index = 0; index < table.size(); ++index) {
        QAction *item = colorsMenu->addAction(QString::fromLatin1(table.at(index).caption));
        item->setObjectName(QStringLiteral("mnuColor(") + QString::number(index) + QLatin1Char(')'));
        const QString hex = QString::fromLatin1(table.at(index).hex);
        connect(item, &QAction::triggered, this, [this, hex] {
            PutHex(hex);
            hexBox->setFocus();
            hexBox->selectAll();
        });
    }
    layout()->setMenuBar(bar);
}

QAction *frmColor::mnuColor(int index) const
{
    return colorsMenu->actions().at(index);
}

void frmColor::ShowColour(int red, int green, int blue, int skip)
{
    busy = true;
    const int values[] = {red, green, blue};
    for (int index = 0; index < 3; ++index) {
        componentBars.at(index)->setValue(values[index]);
        if (index != skip)
            componentBoxes.at(index)->setText(QString::number(values[index]));
    }
    hexBox->setText(HexText(red, green, blue));
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, QColor(red, green, blue));
    swatch->setPalette(palette);
    busy = false;
}

void frmColor::ScrollChanged()
{
    if (!busy)
        ShowColour(componentBars.at(0)->value(), componentBars.at(1)->value(), componentBars.at(2)->value(), -1);
}

void frmColor::RgbChanged(int index)
{
    if (busy)
        return;
    QLineEdit *box = componentBoxes.at(index);
    if (box->text().toInt() > 255) {
        box->setText(QStringLiteral("255")); // which comes back here and shows the colour
        box->setCursorPosition(3);
        return;
    }
    // An empty box counts as 0 and stays empty.
    ShowColour(componentBoxes.at(0)->text().toInt(), componentBoxes.at(1)->text().toInt(),
               componentBoxes.at(2)->text().toInt(), index);
}

void frmColor::HexChanged()
{
    if (busy)
        return;
    // Six characters that are not all hex digits (pasted past the filter) change nothing.
    const std::optional<std::array<int, 3>> components = HexComponents(hexBox->text());
    if (!components)
        return;
    ShowColour((*components)[0], (*components)[1], (*components)[2], -1);
    hexBox->selectAll();
}

void frmColor::PutHex(const QString &hex)
{
    {
        const QSignalBlocker blocker(hexBox);
        hexBox->setText(hex);
    }
    HexChanged();
}

bool frmColor::eventFilter(QObject *watched, QEvent *event)
{
    // After the focus change, so that a click placing the caret does not undo the selection.
    if (event->type() == QEvent::FocusIn) {
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}

void frmColor::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
