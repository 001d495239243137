#include "preview/WebPreviewPage.h"

#include <QWebEngineCertificateError>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineQuotaRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>

WebPreviewPage::WebPreviewPage(QWebEngineProfile *profile, std::function<void()> navigationRequested, QObject *parent)
    : QWebEnginePage(profile, parent), navigationRequested(std::move(navigationRequested))
{
    connect(this, &QWebEnginePage::featurePermissionRequested, this, [this](const QUrl &origin, Feature feature) {
        setFeaturePermission(origin, feature, PermissionDeniedByUser);
    });
    connect(this, &QWebEnginePage::certificateError, this,
            [](QWebEngineCertificateError error) { error.rejectCertificate(); });
    connect(this, &QWebEnginePage::fullScreenRequested, this, [](QWebEngineFullScreenRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::quotaRequested, this, [](QWebEngineQuotaRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
}

bool WebPreviewPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    // No page may be replaced by a local file's file:// address; in a frame the request
    // interceptor refuses it, and the frame shows the failure.
    if (isMainFrame && url.scheme() == QLatin1String("file"))
        return false;
    // A reload or a redirect shows the same preview; only a new page in the main frame counts.
    if (isMainFrame && type != NavigationTypeReload && type != NavigationTypeRedirect && navigationRequested)
        navigationRequested();
    return true;
}

QWebEnginePage *WebPreviewPage::createWindow(WebWindowType)
{
    return this;
}

QStringList WebPreviewPage::chooseFiles(FileSelectionMode, const QStringList &, const QStringList &)
{
    return {};
}

void WebPreviewPage::javaScriptAlert(const QUrl &, const QString &)
{
}

bool WebPreviewPage::javaScriptConfirm(const QUrl &, const QString &)
{
    return false;
}

bool WebPreviewPage::javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *)
{
    return false;
}

void WebPreviewPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int, const QString &)
{
}
