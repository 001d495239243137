#include "widgets/DroppedFiles.h"

#include "platform/PathEncoding.h"

#include <QMimeData>
#include <QUrl>

QStringList DroppedFiles(const QMimeData *data)
{
    QStringList paths;
    if (data == nullptr || !data->hasUrls())
        return paths;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            paths.append(modAPI::LocalFileOfUrl(url));
    }
    return paths;
}
