#include "editor/LocalFileReadBlocker.h"

void LocalFileReadBlocker::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeXhr && info.requestUrl().isLocalFile())
        info.block(true);
}
