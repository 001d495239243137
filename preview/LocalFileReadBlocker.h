#pragma once

#include <QWebEngineUrlRequestInterceptor>

// Keeps a previewed page's scripts from reading the user's files. With local pages able to
// reach local files (so that the images, style sheets, scripts and links beside a page work),
// the engine treats every local file as one origin: a script could read any file by
// XMLHttpRequest or fetch, or through a frame it loads. Script requests for local files are
// refused, and frames and objects may show only files in the page's own folder and below.
class LocalFileReadBlocker : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};
