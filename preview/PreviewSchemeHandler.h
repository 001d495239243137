#pragma once

#include "preview/PreviewBrowser.h"

#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

// The preview's local origin: a URL scheme of ours whose host names the one root a browser
// serves at a time, a random name made anew for each root. The engine gives every host of
// the scheme an origin of its own, so the page's scripts may fetch, frame and import what
// the root serves, and another origin's may not.
class PreviewSchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    static const QByteArray Scheme;
    // Before the first profile: the engine reads the schemes once, as it starts.
    static void RegisterScheme();

    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    // A new origin answered by source, in place of the one before: its address.
    QUrl Serve(PreviewBrowser::LocalSource source);
    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    QString host;
    PreviewBrowser::LocalSource source;
};
