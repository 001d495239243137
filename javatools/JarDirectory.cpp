#include "javatools/JarDirectory.h"

#include "platform/modAPI.h"

#include <QFile>
#include <QtEndian>

namespace {

constexpr qint64 EndRecordSize = 22;
constexpr qint64 LongestComment = 0xFFFF;
constexpr qint64 EntryHeaderSize = 46;
// A directory larger than this is not read: real jars stay far below it.
constexpr qint64 LargestDirectory = 64 * 1024 * 1024;

quint16 Read16(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 Read32(const QByteArray &bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

QByteArray ReadAt(QFile &file, qint64 offset, qint64 size)
{
    if (offset < 0 || size < 0 || !file.seek(offset))
        return QByteArray();
    QByteArray bytes = file.read(size);
    return bytes.size() == size ? bytes : QByteArray();
}

// Where the central directory starts and how long it is; size -1 when it cannot be found.
struct Directory {
    qint64 start = 0;
    qint64 size = -1;
};

Directory FindDirectory(QFile &file)
{
    const qint64 length = file.size();
    if (length < EndRecordSize)
        return {};
    const qint64 tailStart = qMax<qint64>(0, length - EndRecordSize - LongestComment);
    const QByteArray tail = ReadAt(file, tailStart, length - tailStart);
    if (tail.isEmpty())
        return {};
    // The last end record wins, as the archive's readers take it.
    for (qint64 at = tail.size() - EndRecordSize; at >= 0; --at) {
        if (Read32(tail, at) != 0x06054b50)
            continue;
        const qint64 endRecord = tailStart + at;
        const qint64 size = Read32(tail, at + 12);
        // Counted back from its end, so bytes put before the archive do not matter. The
        // 64-bit form of huge archives is not read: jars of an API are small.
        if (size == 0xFFFFFFFF || Read32(tail, at + 16) == 0xFFFFFFFF || size > LargestDirectory || size > endRecord)
            return {};
        return {endRecord - size, size};
    }
    return {};
}

} // namespace

bool JarHoldsFolder(const QString &path, const QByteArray &folder)
{
    QFile file;
    if (!modAPI::OpenRegularFile(file, path))
        return false;
    const Directory directory = FindDirectory(file);
    if (directory.size < 0)
        return false;
    const QByteArray entries = ReadAt(file, directory.start, directory.size);
    for (qint64 at = 0; at + EntryHeaderSize <= entries.size();) {
        if (Read32(entries, at) != 0x02014b50)
            return false;
        const qint64 nameSize = Read16(entries, at + 28);
        const qint64 next = at + EntryHeaderSize + nameSize + Read16(entries, at + 30) + Read16(entries, at + 32);
        if (at + EntryHeaderSize + nameSize > entries.size())
            return false;
        if (QByteArrayView(entries.constData() + at + EntryHeaderSize, nameSize).startsWith(folder))
            return true;
        at = next;
    }
    return false;
}
