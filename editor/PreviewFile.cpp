#include "editor/PreviewFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QByteArray Marker = QByteArrayLiteral("<!--Temporary File [");

} // namespace

QString PreviewTempPathBeside(const QString &filePath)
{
    const qsizetype nameStart = filePath.lastIndexOf(QLatin1Char('/')) + 1;
    const QString name = filePath.mid(nameStart);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.')) + 1; // 0 without a dot
    return filePath.left(nameStart) + name.left(dot) + QStringLiteral("tmp.") + name.mid(dot);
}

bool IsOwnPreviewFile(const QByteArray &bytes)
{
    QByteArray rest = bytes;
    if (rest.startsWith("<html>\r\n"))
        rest.remove(0, 8);
    else if (rest.startsWith("<html>\n"))
        rest.remove(0, 7);
    return rest.startsWith(Marker);
}

void DeleteOwnPreviewFile(const QString &filePath)
{
    QFile file(PreviewTempPathBeside(filePath));
    // Only a regular file can be ours; opening a FIFO or a device would wait for a writer.
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
        return;
    const bool own = IsOwnPreviewFile(file.read(64));
    file.close();
    if (own)
        file.remove();
}
