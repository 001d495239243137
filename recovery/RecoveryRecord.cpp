#include "recovery/RecoveryRecord.h"

#include "platform/PathEncoding.h"

#include <QCryptographicHash>
#include <QList>

#include <optional>

// A header of "Key: value" lines, a blank line, then the text in UTF-8. The last header
// line is the SHA-256 of everything else in the file, so a file cut short or changed by
// a single byte is told apart from one the editor wrote.

namespace {

const QByteArray Magic = "Korvel recovery file 1";
const QByteArray ChecksumKey = "Checksum: ";

QByteArray Checksum(const QByteArray &header, const QByteArray &text)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(header);
    hash.addData(text);
    return hash.result().toHex();
}

QByteArray FormatName(const DocumentFormat &format)
{
    return QByteArray::number(static_cast<int>(format.encoding)) + ' '
        + QByteArray::number(static_cast<int>(format.lineBreak));
}

// The value of the header line that starts with key, or nothing.
std::optional<QByteArray> Value(const QList<QByteArray> &lines, const QByteArray &key)
{
    for (const QByteArray &line : lines) {
        if (line.startsWith(QByteArray(key + ": ")))
            return line.mid(key.size() + 2);
    }
    return std::nullopt;
}

bool ReadProcess(const QByteArray &value, modAPI::ProcessIdentity &process)
{
    const QList<QByteArray> parts = value.split(' ');
    bool pid = false;
    bool started = false;
    if (parts.size() == 3) {
        process.pid = parts.at(0).toLongLong(&pid);
        process.started = parts.at(1).toULongLong(&started);
        process.boot = QString::fromLatin1(parts.at(2));
    }
    return pid && started;
}

bool ReadOriginal(const QByteArray &value, FileSnapshot &original)
{
    if (value.isEmpty())
        return true;
    const QList<QByteArray> parts = value.split(' ');
    bool size = false;
    if (parts.size() == 2) {
        original.size = parts.at(0).toLongLong(&size);
        original.hash = QByteArray::fromHex(parts.at(1));
    }
    return size && original.size >= 0 && original.hash.size() == 32;
}

bool ReadFormat(const QByteArray &value, DocumentFormat &format)
{
    const QList<QByteArray> parts = value.split(' ');
    bool encoding = false;
    bool lineBreak = false;
    const int encodingCode = parts.value(0).toInt(&encoding);
    const int lineBreakCode = parts.value(1).toInt(&lineBreak);
    if (parts.size() != 2 || !encoding || !lineBreak || encodingCode < 0 || encodingCode > 3 || lineBreakCode < 0
        || lineBreakCode > 1)
        return false;
    format.encoding = static_cast<DocumentFormat::Encoding>(encodingCode);
    format.lineBreak = static_cast<DocumentFormat::LineBreak>(lineBreakCode);
    return true;
}

bool ReadEnvironment(const QByteArray &value, DocumentEnvironment &environment)
{
    bool number = false;
    const int code = value.toInt(&number);
    if (!number || code < 0 || code > 2)
        return false;
    environment = static_cast<DocumentEnvironment>(code);
    return true;
}

} // namespace

QByteArray RecoveryRecord::Encode() const
{
    QByteArray header = Magic + '\n';
    header += "Process: " + QByteArray::number(process.pid) + ' ' + QByteArray::number(process.started) + ' '
        + process.boot.toLatin1() + '\n';
    header += "File: " + modAPI::EncodeFileName(file).toPercentEncoding("/") + '\n';
    header += "Original: "
        + (original.IsRecorded() ? QByteArray::number(original.size) + ' ' + original.hash.toHex() : QByteArray())
        + '\n';
    header += "Format: " + FormatName(format) + '\n';
    header += "Environment: " + QByteArray::number(static_cast<int>(environment)) + '\n';
    const QByteArray body = text.toUtf8();
    return header + ChecksumKey + Checksum(header, body) + "\n\n" + body;
}

RecoveryRead RecoveryRead::Decode(const QByteArray &bytes)
{
    RecoveryRead read;
    RecoveryRecord &record = read.record;
    const qsizetype end = bytes.indexOf("\n\n");
    const QByteArray header = bytes.left(end < 0 ? bytes.size() : end);
    const QList<QByteArray> lines = header.split('\n');
    if (end >= 0)
        record.text = QString::fromUtf8(bytes.mid(end + 2));
    if (const std::optional<QByteArray> file = Value(lines, "File"))
        record.file = modAPI::DecodeFileName(QByteArray::fromPercentEncoding(*file));
    // Read even from a damaged file: whether its editor still runs decides whether to offer it.
    const bool process = ReadProcess(Value(lines, "Process").value_or(QByteArray()), record.process);

    const qsizetype checksumLine = header.lastIndexOf(QByteArray(QByteArrayLiteral("\n") + ChecksumKey));
    if (end < 0 || lines.value(0) != Magic || checksumLine < 0)
        return read;
    const QByteArray covered = header.left(checksumLine + 1);
    if (header.mid(checksumLine + 1 + ChecksumKey.size()) != Checksum(covered, bytes.mid(end + 2)))
        return read;
    const QList<QByteArray> fields = covered.split('\n');
    read.intact = lines.size() == 7 && process && ReadOriginal(Value(fields, "Original").value_or("-"), record.original)
        && ReadFormat(Value(fields, "Format").value_or(QByteArray()), record.format)
        && ReadEnvironment(Value(fields, "Environment").value_or(QByteArray()), record.environment);
    return read;
}
