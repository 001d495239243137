#include "document/PreviewFile.h"

#include "settings/modUtility.h"
#include "document/DocumentFile.h"
#include "platform/FileMode.h"
#include "platform/modAPI.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QByteArray Marker = QByteArrayLiteral("<!--Temporary File [");
const QString XmlStart = QStringLiteral("<?xml");
const QString CrLf = QStringLiteral("\r\n");

QByteArray AfterLineBreak(const QByteArray &bytes, qsizetype from)
{
    if (bytes.mid(from).startsWith("\r\n"))
        return bytes.mid(from + 2);
    if (bytes.mid(from).startsWith("\n"))
        return bytes.mid(from + 1);
    return bytes.mid(from);
}

// Whether path names something that must not be replaced or deleted: anything but a
// regular file holding one of our previews. A missing path is free.
bool HeldByOther(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return false;
    QFile file(path);
    // Only a regular file can be ours; opening a FIFO or a device would wait for a writer.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return true;
    return !IsOwnPreviewFile(file.read(4096));
}

} // namespace

QString PreviewTempPathBeside(const QString &filePath)
{
    const qsizetype nameStart = filePath.lastIndexOf(QLatin1Char('/')) + 1;
    const QString name = filePath.mid(nameStart);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.')) + 1; // 0 without a dot
    return filePath.left(nameStart) + name.left(dot) + QStringLiteral("tmp.") + name.mid(dot);
}

QString UntitledPreviewPath(int id, const QString &text)
{
    const QString folder = modAPI::PerUserTempFolder(true);
    if (folder.isEmpty())
        return QString();
    const bool xml = text.contains(XmlStart, Qt::CaseInsensitive);
    return folder + QStringLiteral("temp") + QString::number(id) + (xml ? QStringLiteral(".tmp.xml") : QStringLiteral(".tmp.htm"));
}

QString PreviewText(const QString &tempPath, const QString &text)
{
    const QString comment = QStringLiteral("<!--Temporary File [") + tempPath + QStringLiteral("] created by Korvel-->");
    const qsizetype declarationEnd = StartsWith(text, XmlStart) ? text.indexOf(QStringLiteral("?>")) : -1;
    if (declarationEnd >= 0) {
        QString rest = text.mid(declarationEnd + 2);
        if (StartsWith(rest, CrLf))
            rest.remove(0, 2);
        return text.left(declarationEnd + 2) + CrLf + comment + CrLf + rest;
    }
    const QString lower = (comment + CrLf + text).toLower();
    const bool bare = !lower.contains(QStringLiteral("<html>")) && !lower.contains(XmlStart)
                      && !lower.contains(QStringLiteral("<!doctype"));
    return (bare ? QStringLiteral("<html>") + CrLf : QString()) + comment + CrLf + text;
}

QUrl PreviewUrl(const QString &tempPath, const QString &baseUrl)
{
    const QString name = tempPath.mid(tempPath.lastIndexOf(QLatin1Char('/')) + 1);
    return QUrl(baseUrl + QString::fromLatin1(QUrl::toPercentEncoding(name)));
}

bool IsOwnPreviewFile(const QByteArray &bytes)
{
    QByteArray rest = bytes;
    if (rest.startsWith("<html>")) {
        rest = AfterLineBreak(rest, 6);
    } else if (rest.startsWith("<?xml")) {
        const qsizetype end = rest.indexOf("?>");
        if (end < 0)
            return false;
        rest = AfterLineBreak(rest, end + 2);
    }
    return rest.startsWith(Marker);
}

int PreviewFileMode(const QString &documentPath)
{
    const int document = modAPI::PermissionBits(documentPath);
    return document < 0 ? 0600 : (document & 0066) | 0600;
}

bool WritePreviewFile(const QString &path, const QString &text, DocumentFormat format, int mode)
{
    if (path.isEmpty() || HeldByOther(path))
        return false;
    // The writer gives the new file the old one's bits, so those are set first: on the file
    // already there, or on an empty one made for the purpose.
    const bool made = modAPI::CreateEmptyFile(path, mode);
    if (!made)
        modAPI::SetPermissionBits(path, mode);
    if (WriteDocument(path, text, format).ok)
        return true;
    if (made)
        QFile::remove(path);
    return false;
}

void DeleteOwnPreviewFile(const QString &filePath)
{
    const QString path = PreviewTempPathBeside(filePath);
    if (QFileInfo(path).isFile() && !HeldByOther(path))
        QFile::remove(path);
}
