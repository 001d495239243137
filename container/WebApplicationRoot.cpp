#include "container/WebApplicationRoot.h"

#include "platform/modAPI.h"

#include <QDir>
#include <QFileInfo>

QString WebApplicationFolder(const QString &filePath)
{
    for (QString folder = QFileInfo(filePath).absolutePath();;) {
        if (modAPI::IsUsersFolder(QDir(folder).filePath(QStringLiteral("WEB-INF"))))
            return folder;
        if (folder == QLatin1String("/"))
            return QString();
        const qsizetype cut = folder.lastIndexOf(QLatin1Char('/'));
        folder = cut <= 0 ? QStringLiteral("/") : folder.left(cut);
    }
}

QString WebApplicationRoot(const QString &filePath)
{
    const QString application = WebApplicationFolder(filePath);
    return application.isEmpty() ? QFileInfo(filePath).absolutePath() : application;
}

bool RunsInContainer(const QString &filePath)
{
    if (!filePath.endsWith(QLatin1String(".jsp")) && WebApplicationFolder(filePath).isEmpty())
        return false;
    // Pages in another user's folder (in /tmp, say) could be theirs, and would run as ours.
    return modAPI::IsUsersFolder(WebApplicationRoot(filePath));
}

QUrl AddressInRoot(const QUrl &origin, const QString &root, const QString &path)
{
    const QString relative = QDir(root).relativeFilePath(path);
    if (relative.isEmpty() || relative.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(relative))
        return QUrl();
    QUrl address = origin;
    address.setPath(QLatin1Char('/') + relative);
    return address;
}
