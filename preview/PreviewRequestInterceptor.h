#pragma once

#include <QList>
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>

// Sees every request of a preview browser: file:// is refused whatever asks for it (the
// page's own files reach it through its local origin), and the requests to a local server
// that expects a header of ours get it.
class PreviewRequestInterceptor : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    // False for an origin that is not an http or https server on a loopback address.
    bool AddOriginHeader(const QUrl &origin, const QByteArray &name, const QByteArray &value);
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    struct OriginHeader {
        QUrl origin;
        QByteArray name;
        QByteArray value;
    };
    QList<OriginHeader> headers;
};
