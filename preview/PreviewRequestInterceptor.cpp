#include "preview/PreviewRequestInterceptor.h"

#include <QHostAddress>
#include <QWebEngineUrlRequestInfo>

namespace {

int PortOf(const QUrl &url)
{
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
}

bool SameOrigin(const QUrl &one, const QUrl &other)
{
    return one.scheme() == other.scheme() && one.host() == other.host() && PortOf(one) == PortOf(other);
}

bool OnThisMachine(const QUrl &origin)
{
    const QString host = origin.host();
    const bool web = origin.scheme() == QLatin1String("http") || origin.scheme() == QLatin1String("https");
    return web && (host == QLatin1String("localhost") || QHostAddress(host).isLoopback());
}

} // namespace

bool PreviewRequestInterceptor::AddOriginHeader(const QUrl &origin, const QByteArray &name, const QByteArray &value)
{
    if (!origin.isValid() || !OnThisMachine(origin) || name.isEmpty())
        return false;
    headers.append({origin, name, value});
    return true;
}

void PreviewRequestInterceptor::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const QUrl url = info.requestUrl();
    if (url.scheme() == QLatin1String("file")) {
        info.block(true);
        return;
    }
    for (const OriginHeader &header : std::as_const(headers)) {
        if (SameOrigin(url, header.origin))
            info.setHttpHeader(header.name, header.value);
    }
}
