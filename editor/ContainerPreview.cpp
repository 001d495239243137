#include "editor/ContainerPreview.h"

#include "container/ServletContainer.h"
#include "container/WebApplicationRoot.h"
#include "preview/PreviewBrowser.h"

#include <QLineEdit>

ContainerPreview::ContainerPreview(QLineEdit *baseUrl, QObject *parent) : QObject(parent), baseUrl(baseUrl)
{
}

bool ContainerPreview::Takes(const QString &filePath)
{
    if (!RunsInContainer(filePath)) {
        Leave();
        return false;
    }
    if (!active) {
        active = true;
        // The container is made at the first page that needs it, and told of by every pane
        // that shows one.
        connect(&ServletContainer::Instance(), &ServletContainer::StateChanged, this, &ContainerPreview::ShowStatus,
                Qt::UniqueConnection);
    }
    ShowStatus();
    return true;
}

void ContainerPreview::Leave()
{
    ++asked;
    if (!active)
        return;
    active = false;
    ShowStatus();
}

void ContainerPreview::Address(PreviewBrowser &browser, const QString &filePath, const QString &tempPath,
                               std::function<void(const QUrl &)> show)
{
    browserWidget = browser.Widget();
    const int request = ++asked;
    const QString root = WebApplicationRoot(filePath);
    ServletContainer &container = ServletContainer::Instance();
    container.Serve(root, this, [=, this, &browser, &container](const QUrl &origin, const QString &error) {
        if (request != asked)
            return;
        // A container that cannot run says why itself; one that runs but could not start this
        // page's web application (a broken web.xml) is said here.
        pageError = container.CurrentState() == ServletContainer::State::Running ? error : QString();
        ShowStatus();
        if (origin.isEmpty()) {
            show(QUrl());
            return;
        }
        const QString given = origin.toString() + QLatin1Char(' ') + QString::fromLatin1(container.Secret());
        if (!headersGiven.contains(given)) {
            browser.AddOriginHeader(origin, ServletContainer::SecretHeader(), container.Secret());
            headersGiven.insert(given);
        }
        show(AddressInRoot(origin, root, tempPath));
    });
}

void ContainerPreview::ShowStatus()
{
    QString status;
    if (active && !pageError.isEmpty())
        status = QStringLiteral("JSP is shown as text: ") + pageError;
    else if (active)
        status = ServletContainer::Instance().Status();
    baseUrl->setPlaceholderText(status);
    if (browserWidget)
        browserWidget->setToolTip(status);
}
