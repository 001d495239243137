#pragma once

#include <QWebEngineUrlRequestInterceptor>

// Refuses a page's script requests (XMLHttpRequest, fetch) for local files, so that a
// previewed page cannot read the user's files; images, style sheets, scripts and links to
// files still load, as in a desktop browser.
class LocalFileReadBlocker : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};
