#include "editor/PreviewPane.h"

#include "widgets/ImageList.h"
#include "widgets/PointerGuard.h"
#include "settings/modUtility.h"
#include "preview/PreviewBrowser.h"
#include "document/PreviewFile.h"
#include "document/PreviewRoot.h"
#include "editor/PreviewModule.h"
#include "editor/ContainerPreview.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

constexpr int FieldsHeight = 32;
constexpr int FieldGap = 8;

} // namespace

PreviewPane::PreviewPane(QWidget *parent)
    : QWidget(parent), label(new QLabel(QStringLiteral("Alternate Base URL"), this)), baseUrl(new QLineEdit(this)),
      refreshButton(new QToolButton(this)), container(new ContainerPreview(baseUrl, this))
{
    setObjectName(QStringLiteral("picPreview"));
    label->setObjectName(QStringLiteral("lblPreview"));
    label->setBuddy(baseUrl);
    label->setEnabled(false);
    baseUrl->setObjectName(QStringLiteral("txtPreview"));
    baseUrl->setAccessibleName(label->text());
    baseUrl->setToolTip(QStringLiteral("Use this field to preview the page through an HTTP server. Enter the the "
                                          "entire URL except the page name (i.e. http://localhost:8080/myapp/)"));
    baseUrl->setEnabled(false);
    QPalette face = baseUrl->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    baseUrl->setPalette(face);
    refreshButton->setObjectName(QStringLiteral("cmdPreview"));
    refreshButton->setIcon(ListImagePicture(QStringLiteral("refresh")));
    refreshButton->setToolTip(QStringLiteral("Refresh Preview"));
    refreshButton->setAccessibleName(QStringLiteral("Refresh Preview"));
    refreshButton->setAutoRaise(true);

    connect(baseUrl, &QLineEdit::textChanged, this, [this] { tag = PreviewTag::Navigate; });
    connect(baseUrl, &QLineEdit::returnPressed, refreshButton, &QToolButton::click);
    LayOut();
}

PreviewPane::~PreviewPane()
{
    ShowBusyPointer(false);
}

void PreviewPane::EnableBaseUrl(const QColor &background)
{
    QPalette palette = baseUrl->palette();
    palette.setColor(QPalette::Base, background);
    baseUrl->setPalette(palette);
    baseUrl->setEnabled(true);
    label->setEnabled(true);
}

void PreviewPane::LayOut()
{
    const bool fields = GetBoolSetting(SettingKeys::AltBaseURL);
    const int buttonSize = FieldsHeight - 6;
    refreshButton->setGeometry(width() - buttonSize, 3, buttonSize, buttonSize);
    refreshButton->setVisible(fields);
    label->setGeometry(4, 0, label->sizeHint().width(), FieldsHeight);
    const int fieldLeft = label->geometry().right() + 1 + FieldGap / 2;
    baseUrl->setGeometry(fieldLeft, 4, std::max(refreshButton->x() - fieldLeft - FieldGap, 0), FieldsHeight - 8);
    baseUrl->setVisible(fields);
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
        if (programNavigation)
            programNavigation = false;
        else
            tag = PreviewTag::Navigate;
    };
    events.busyChanged = [this] { ShowBusyPointer(brwPreview != nullptr && brwPreview->Busy()); };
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
    const QString base = baseUrl->text();
    if (hasFile && !base.isEmpty() && !EndsWith(base, QStringLiteral("/")) && !EndsWith(base, QStringLiteral("\\")))
        baseUrl->setText(base + QLatin1Char('/'));

    const QString tempPath = hasFile ? PreviewTempPathBeside(source.filePath) : UntitledPreviewPath(source.id, source.text);
    WritePreviewFile(tempPath, PreviewText(tempPath, source.text), source.format, PreviewFileMode(source.filePath));

    PreviewBrowser *browser = MakeBrowser();
    if (browser == nullptr || tempPath.isEmpty())
        return;
    const bool server = hasFile && !baseUrl->text().isEmpty();
    // JSP pages and web applications run in the editor's servlet container, whose answer comes
    // later; when it cannot serve them they show as any other page.
    if (!server && hasFile && container->Takes(source.filePath)) {
        container->Address(*browser, source.filePath, tempPath, [this, tempPath](const QUrl &url) {
            Show(url.isEmpty() ? LocalAddress(*brwPreview, tempPath) : url);
        });
        return;
    }
    container->Leave();
    Show(server ? PreviewUrl(tempPath, baseUrl->text()) : LocalAddress(*browser, tempPath));
}

void PreviewPane::Show(const QUrl &url)
{
    PreviewBrowser *browser = brwPreview.get();
    // A document saved after its first preview has a new address; the old one is not rewritten.
    if (tag == PreviewTag::Navigate || url != shownUrl) {
        programNavigation = true;
        shownUrl = url;
        browser->Navigate(url);
        tag = PreviewTag::Reload;
    } else {
        browser->Reload();
    }
}

QUrl PreviewPane::LocalAddress(PreviewBrowser &browser, const QString &tempPath)
{
    if (root == nullptr || root->Page() != tempPath) {
        root = std::make_shared<const PreviewRoot>(tempPath);
        rootAddress = browser.ServeLocally([served = root](const QString &path) {
            PreviewRoot::Answer answer = served->Serve(path);
            return PreviewBrowser::LocalAnswer{std::move(answer.file), answer.contentType};
        });
    }
    return PreviewUrl(tempPath, rootAddress.toString());
}
