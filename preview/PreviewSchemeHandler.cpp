#include "preview/PreviewSchemeHandler.h"

#include <QIODevice>
#include <QRandomGenerator>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

const QByteArray PreviewSchemeHandler::Scheme = QByteArrayLiteral("korvel-preview");

void PreviewSchemeHandler::RegisterScheme()
{
    QWebEngineUrlScheme scheme(Scheme);
    // A host per root, so each root is an origin; CORS-enabled, so that its own pages may
    // fetch and import from it as from any web server.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl PreviewSchemeHandler::Serve(PreviewBrowser::LocalSource answer)
{
    host = QStringLiteral("r") + QString::number(QRandomGenerator::system()->generate64(), 16);
    source = std::move(answer);
    QUrl address;
    address.setScheme(QString::fromLatin1(Scheme));
    address.setHost(host);
    address.setPath(QStringLiteral("/"));
    return address;
}

void PreviewSchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QUrl url = job->requestUrl();
    const QUrl initiator = job->initiator();
    // The origin's own pages may ask, and the program itself (no initiator); no other page.
    const bool own = initiator.isEmpty() || (initiator.scheme() == url.scheme() && initiator.host() == host);
    if (!source || url.host() != host || !own || job->requestMethod() != "GET") {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    PreviewBrowser::LocalAnswer answer = source(url.path(QUrl::FullyDecoded));
    if (answer.body == nullptr) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    QIODevice *body = answer.body.release();
    connect(job, &QObject::destroyed, body, &QObject::deleteLater);
    job->reply(answer.contentType, body);
}
