#include "editor/PreviewPane.h"

#include "app/ImageList.h"
#include "app/PointerGuard.h"
#include "app/modUtility.h"
#include "editor/PreviewBrowser.h"
#include "editor/PreviewFile.h"
#include "editor/PreviewModule.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

constexpr int FieldsHeight = 32;
constexpr int FieldGap = 8;

} // namespace

PreviewPane::PreviewPane(QWidget *parent)
    : QWidget(parent), lblPreview(new QLabel(QStringLiteral("Alternate Base URL"), this)),
      txtPreview(new QLineEdit(this)), cmdPreview(new QToolButton(this))
{
    setObjectName(QStringLiteral("picPreview"));
    lblPreview->setObjectName(QStringLiteral("lblPreview"));
    lblPreview->setBuddy(txtPreview);
    lblPreview->setEnabled(false);
    txtPreview->setObjectName(QStringLiteral("txtPreview"));
    txtPreview->setAccessibleName(lblPreview->text());
    txtPreview->setToolTip(QStringLiteral("Use this field to preview the page through an HTTP server. Enter the the "
                                          "entire URL except the page name (i.e. http://localhost:8080/myapp/)"));
    txtPreview->setEnabled(false);
    QPalette face = txtPreview->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    txtPreview->setPalette(face);
    cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
    cmdPreview->setIcon(ListImagePicture(QStringLiteral("refresh")));
    cmdPreview->setToolTip(QStringLiteral("Refresh Preview"));
    cmdPreview->setAccessibleName(QStringLiteral("Refresh Preview"));
    cmdPreview->setAutoRaise(true);

    connect(txtPreview, &QLineEdit::textChanged, this, [this] { Tag = QStringLiteral("1"); });
    connect(txtPreview, &QLineEdit::returnPressed, cmdPreview, &QToolButton::click);
    LayOut();
}

PreviewPane::~PreviewPane()
{
    ShowBusyPointer(false);
}

void PreviewPane::EnableBaseUrl(const QColor &background)
{
    QPalette palette = txtPreview->palette();
    palette.setColor(QPalette::Base, background);
    txtPreview->setPalette(palette);
    txtPreview->setEnabled(true);
    lblPreview->setEnabled(true);
}

void PreviewPane::LayOut()
{
    const bool fields = GetBoolSetting(SettingKeys::AltBaseURL);
    const int buttonSize = FieldsHeight - 6;
    cmdPreview->setGeometry(width() - buttonSize, 3, buttonSize, buttonSize);
    cmdPreview->setVisible(fields);
    lblPreview->setGeometry(4, 0, lblPreview->sizeHint().width(), FieldsHeight);
    const int fieldLeft = lblPreview->geometry().right() + 1 + FieldGap / 2;
    txtPreview->setGeometry(fieldLeft, 4, std::max(cmdPreview->x() - fieldLeft - FieldGap, 0), FieldsHeight - 8);
    txtPreview->setVisible(fields);
    if (brwPreview) {
        const int top = fields ? FieldsHeight : 0;
        brwPreview->Widget()->setGeometry(0, top, width(), std::max(height() - top, 0));
    }
}

void PreviewPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

PreviewBrowser *PreviewPane::MakeBrowser()
{
    if (browserTried)
        return brwPreview.get();
    browserTried = true;
    PreviewBrowserFactory *module = PreviewModule();
    if (module == nullptr)
        return nullptr;
    PreviewBrowser::Events events;
    events.navigationRequested = [this] {
        // Anything but the program's own request is the user leaving the preview.
        if (ProgramNavigation)
            ProgramNavigation = false;
        else
            Tag = QStringLiteral("1");
    };
    events.loadStarted = [this] { ShowBusyPointer(true); };
    events.loadFinished = [this] { ShowBusyPointer(false); };
    brwPreview.reset(module->Create(this, std::move(events)));
    brwPreview->Widget()->setObjectName(QStringLiteral("brwPreview"));
    brwPreview->Widget()->show();
    LayOut();
    return brwPreview.get();
}

void PreviewPane::ShowBusyPointer(bool busy)
{
    if (busy == pointerShown)
        return;
    pointerShown = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

void PreviewPane::Refresh(const PreviewSource &source)
{
    PointerGuard busy(Qt::BusyCursor);
    const bool hasFile = !source.filePath.isEmpty();
    const QString base = txtPreview->text();
    if (hasFile && !base.isEmpty() && !EndsWith(base, QStringLiteral("/")) && !EndsWith(base, QStringLiteral("\\")))
        txtPreview->setText(base + QLatin1Char('/'));

    const QString tempPath = hasFile ? PreviewTempPathBeside(source.filePath) : UntitledPreviewPath(source.id, source.text);
    WritePreviewFile(tempPath, PreviewText(tempPath, source.text), source.format);

    PreviewBrowser *browser = MakeBrowser();
    if (browser == nullptr || tempPath.isEmpty())
        return;
    const QUrl url = PreviewUrl(tempPath, hasFile ? txtPreview->text() : QString());
    // A document saved after its first preview has a new address; the old one is not rewritten.
    if (Tag == QStringLiteral("1") || url != shownUrl) {
        ProgramNavigation = true;
        shownUrl = url;
        browser->Navigate(url);
        Tag = QStringLiteral("0");
    } else {
        browser->Reload();
    }
}
