#pragma once

#include "preview/PreviewBrowser.h"

#include <QWebEnginePage>

// The preview's page in silent mode: the page's dialogs, console messages, file choosers,
// permission and certificate requests get their refusal without anything shown, a new
// window is the page itself, and no frame navigates to a file:// address.
class WebPreviewPage : public QWebEnginePage {
    Q_OBJECT
public:
    WebPreviewPage(QWebEngineProfile *profile, std::function<void()> navigationRequested, QObject *parent);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList &oldFiles, const QStringList &acceptedMimeTypes) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &message) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &message) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &message, const QString &defaultValue,
                          QString *result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber,
                                  const QString &sourceID) override;

private:
    std::function<void()> navigationRequested;
};
