#include "app/frmAbout.h"

#include "app/BrowserCommands.h"
#include "widgets/ImageList.h"
#include "settings/MakerWebPage.h"
#include "platform/DefaultHandler.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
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
      lblProductName(Centred(QStringLiteral("Korvel"), this, "lblProductName")),
      lblVersion(Centred(QStringLiteral("Version ") + QString::number(major) + QLatin1Char('.') + QString::number(minor),
                         this, "lblVersion")),
      Image1(new QLabel(this)), Image2(new QLabel(this)),
      Label2(Centred(QStringLiteral("BETA VERSION - Check"), this, "Label2")),
      lblLink(Centred(MakerWebPage(), this, "lblLink")), Label3(Centred(QStringLiteral("for updates."), this, "Label3")),
      Label1(Centred(QStringLiteral("Written with Qt for everyone who edits Java and the web by hand."), this, "Label1")),
      cmdOK(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Korvel"));
    setWindowIcon(parent ? parent->windowIcon() : ProgramIcon());
    setModal(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(Backdrop());
    Image2->setScaledContents(true);
    Image2->lower();
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(windowIcon().pixmap(96, 96));
    Image1->setFixedSize(96, 96);
    Image1->setScaledContents(true);

    lblProductName->setFont(Arial(32.25, true));
    lblVersion->setFont(Arial(12, true));
    Label1->setFont(Arial(9.75, true));
    Label1->setWordWrap(true);
    lblLink->setCursor(Qt::PointingHandCursor);
    lblLink->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblProductName);
    layout->addWidget(lblVersion);
    layout->addWidget(Image1, 0, Qt::AlignHCenter);
    layout->addWidget(Label2);
    layout->addWidget(lblLink);
    layout->addWidget(Label3);
    layout->addWidget(Label1);
    layout->addWidget(cmdOK, 0, Qt::AlignHCenter);
    setFixedSize(380, sizeHint().height());
    Image2->setGeometry(rect());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    lblLink->installEventFilter(this);
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblLink && event->type() == QEvent::MouseButtonRelease)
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
