#include "document/PreviewRoot.h"

#include "document/PreviewFile.h"
#include "platform/SafeRead.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QStringList>

namespace {

// Whether a page may see these names: none may be hidden, "." and ".." included.
bool OpenNames(const QStringList &names)
{
    for (const QString &name : names) {
        if (name.startsWith(QLatin1Char('.')) || name.contains(QChar(0)))
            return false;
    }
    return true;
}

QByteArray ContentType(const QString &name, bool page)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    if (page && !type.inherits(QStringLiteral("application/xml")))
        return QByteArrayLiteral("text/html");
    return type.name().toLatin1();
}

} // namespace

PreviewRoot::PreviewRoot(const QString &pagePath)
    : folder(pagePath.left(pagePath.lastIndexOf(QLatin1Char('/')) + 1)), page(pagePath),
      realFolder(QFileInfo(folder).canonicalFilePath())
{
    if (!realFolder.isEmpty() && !realFolder.endsWith(QLatin1Char('/')))
        realFolder += QLatin1Char('/');
}

PreviewRoot::Answer PreviewRoot::Serve(const QString &requestPath) const
{
    const QStringList names = requestPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (names.isEmpty() || realFolder.isEmpty() || !OpenNames(names))
        return {};
    const QString real = QFileInfo(folder + names.join(QLatin1Char('/'))).canonicalFilePath();
    if (!real.startsWith(realFolder) || !OpenNames(real.mid(realFolder.size()).split(QLatin1Char('/'))))
        return {};
    std::unique_ptr<QFile> file = modAPI::OpenRegularFile(real);
    if (file == nullptr)
        return {};
    const bool isPage = real == QFileInfo(page).canonicalFilePath();
    if (!isPage && IsOwnPreviewFile(file->peek(4096)))
        return {};
    return {std::move(file), ContentType(names.constLast(), isPage)};
}
