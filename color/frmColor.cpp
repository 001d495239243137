#include "color/frmColor.h"

#include "color/ColourPick.h"
#include "color/ColourTable.h"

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
#include <QScreen>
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
      picColor(new QLabel(this)), txtHex(MakeBox(this, QStringLiteral("txtHex"), 6, QStringLiteral("[0-9A-Fa-f]*"),
                                                 QStringLiteral("000000"))),
      cmdOK(new QPushButton(QStringLiteral("OK"), this)), cmdCancel(new QPushButton(QStringLiteral("Cancel"), this)),
      pick(pick)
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
        txtRGB.append(box);
        hsbRGB.append(bar);
        connect(bar, &QScrollBar::valueChanged, this, &frmColor::ScrollChanged);
        connect(box, &QLineEdit::textChanged, this, [this, index] { RgbChanged(index); });
        box->installEventFilter(this);
    }

    picColor->setObjectName(QStringLiteral("picColor"));
    picColor->setAutoFillBackground(true);
    picColor->setFrameShape(QFrame::Box);
    picColor->setMinimumSize(48, 24);
    txtHex->setAccessibleName(QStringLiteral("Hex"));
    txtHex->installEventFilter(this);
    connect(txtHex, &QLineEdit::textChanged, this, &frmColor::HexChanged);

    // Neither button answers Enter; Escape does nothing either (keyPressEvent).
    for (QPushButton *button : {cmdOK, cmdCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        this->pick.Confirm(txtHex->text());
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(picColor, 1);
    bottom->addWidget(txtHex);
    bottom->addStretch();
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdCancel);
    grid->addLayout(bottom, 3, 0, 1, 3);

    BuildMenu();
    ShowColour(0, 0, 0, -1);
    if (const std::optional<QString> opening = pick.Opening())
        PutHex(*opening);

    setFixedSize(sizeHint());
    const QRect screen = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    move(screen.center() - rect().center());
}

void frmColor::BuildMenu()
{
    auto *bar = new QMenuBar(this);
    // A global menu bar would take the menu out of the dialog.
    bar->setNativeMenuBar(false);
    mnuColors = bar->addMenu(QStringLiteral("C&olors"));
    mnuColors->setObjectName(QStringLiteral("mnuColors"));
    const QList<NamedColour> &table = ColourTable();
    for (qsizetype index = 0; index < table.size(); ++index) {
        QAction *item = mnuColors->addAction(QString::fromLatin1(table.at(index).caption));
        item->setObjectName(QStringLiteral("mnuColor(") + QString::number(index) + QLatin1Char(')'));
        const QString hex = QString::fromLatin1(table.at(index).hex);
        connect(item, &QAction::triggered, this, [this, hex] {
            PutHex(hex);
            txtHex->setFocus();
            txtHex->selectAll();
        });
        mnuColor.append(item);
    }
    layout()->setMenuBar(bar);
}

void frmColor::ShowColour(int red, int green, int blue, int skip)
{
    busy = true;
    const int values[] = {red, green, blue};
    for (int index = 0; index < 3; ++index) {
        hsbRGB.at(index)->setValue(values[index]);
        if (index != skip)
            txtRGB.at(index)->setText(QString::number(values[index]));
    }
    txtHex->setText(HexText(red, green, blue));
    QPalette palette = picColor->palette();
    palette.setColor(QPalette::Window, QColor(red, green, blue));
    picColor->setPalette(palette);
    busy = false;
}

void frmColor::ScrollChanged()
{
    if (!busy)
        ShowColour(hsbRGB.at(0)->value(), hsbRGB.at(1)->value(), hsbRGB.at(2)->value(), -1);
}

void frmColor::RgbChanged(int index)
{
    if (busy)
        return;
    QLineEdit *box = txtRGB.at(index);
    if (box->text().toInt() > 255) {
        box->setText(QStringLiteral("255")); // which comes back here and shows the colour
        box->setCursorPosition(3);
        return;
    }
    // An empty box counts as 0 and stays empty.
    ShowColour(txtRGB.at(0)->text().toInt(), txtRGB.at(1)->text().toInt(), txtRGB.at(2)->text().toInt(), index);
}

void frmColor::HexChanged()
{
    if (busy)
        return;
    // Six characters that are not all hex digits (pasted past the filter) change nothing.
    const std::optional<std::array<int, 3>> components = HexComponents(txtHex->text());
    if (!components)
        return;
    ShowColour((*components)[0], (*components)[1], (*components)[2], -1);
    txtHex->selectAll();
}

void frmColor::PutHex(const QString &hex)
{
    {
        const QSignalBlocker blocker(txtHex);
        txtHex->setText(hex);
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
