#include "preview/LocalFileReadBlocker.h"

namespace {

bool InFolderOf(const QUrl &url, const QUrl &page)
{
    if (!page.isLocalFile())
        return false;
    const QString path = page.toLocalFile();
    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
    return !folder.isEmpty() && url.toLocalFile().startsWith(folder) && !url.toLocalFile().contains(QStringLiteral("/../"));
}

} // namespace

void LocalFileReadBlocker::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (!info.requestUrl().isLocalFile())
        return;
    switch (info.resourceType()) {
    case QWebEngineUrlRequestInfo::ResourceTypeXhr:
        info.block(true);
        break;
    case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
    case QWebEngineUrlRequestInfo::ResourceTypeObject:
        info.block(!InFolderOf(info.requestUrl(), info.firstPartyUrl()));
        break;
    default:
        break;
    }
}
