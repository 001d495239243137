#include "app/frmAbout.h"

#include "app/BrowserCommands.h"
#include "platform/DefaultHandler.h"
#include "settings/MakerWebPage.h"
#include "widgets/ImageList.h"
#include "widgets/ScreenCentre.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFont Arial(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel *Centred(const QString &text, QWidget *parent, const char *name)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The backdrop: white fading to a pale blue at the foot.
QPixmap Backdrop()
{
    QPixmap picture(64, 64);
    QPainter painter(&picture);
    QLinearGradient fade(0, 0, 0, 64);
    fade.setColorAt(0.0, Qt::white);
    fade.setColorAt(1.0, QColor(0xdd, 0xe8, 0xf6));
    painter.fillRect(picture.rect(), fade);
    return picture;
}

} // namespace

frmAbout::frmAbout(QWidget *parent, int major, int minor)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      version(Centred(QStringLiteral("Version ") + QString::number(major) + QLatin1Char('.') + QString::number(minor),
                      this, "lblVersion")),
      link(Centred(MakerWebPage(), this, "lblLink")), okButton(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Korvel"));
    setWindowIcon(parent ? parent->windowIcon() : ProgramIcon());
    setModal(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto *backdrop = new QLabel(this);
    backdrop->setObjectName(QStringLiteral("Image2"));
    backdrop->setPixmap(Backdrop());
    backdrop->setScaledContents(true);
    backdrop->lower();
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(windowIcon().pixmap(96, 96));
    picture->setFixedSize(96, 96);
    picture->setScaledContents(true);

    QLabel *productName = Centred(QStringLiteral("Korvel"), this, "lblProductName");
    productName->setFont(Arial(32.25, true));
    version->setFont(Arial(12, true));
    QLabel *credit =
        Centred(QStringLiteral("Written with Qt for everyone who edits Java and the web by hand."), this, "Label1");
    credit->setFont(Arial(9.75, true));
    credit->setWordWrap(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    okButton->setObjectName(QStringLiteral("cmdOK"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(productName);
    layout->addWidget(version);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addWidget(Centred(QStringLiteral("BETA VERSION - Check"), this, "Label2"));
    layout->addWidget(link);
    layout->addWidget(Centred(QStringLiteral("for updates."), this, "Label3"));
    layout->addWidget(credit);
    layout->addWidget(okButton, 0, Qt::AlignHCenter);
    setFixedSize(380, sizeHint().height());
    backdrop->setGeometry(rect());
    CentreOnScreen(this);
    link->installEventFilter(this);
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == link && event->type() == QEvent::MouseButtonRelease)
        OpenLink();
    return QDialog::eventFilter(watched, event);
}

void frmAbout::OpenLink()
{
    if (modAPI::OpenWithDefaultHandler(MakerWebPage(), QString()))
        return;
    CopyToClipboard(MakerWebPage());
    QMessageBox::warning(this, QStringLiteral("Korvel"),
                         QStringLiteral("Korvel was unable to run your default web browser.\n"
                                        "The URL has been copied to your clipboard."));
}
