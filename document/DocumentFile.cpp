#include "document/DocumentFile.h"

#include "settings/modUtility.h"
#include "platform/FileIdentity.h"
#include "platform/SafeRead.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace {

using Encoding = DocumentFormat::Encoding;

// The text document takes these characters as line and frame breaks, and shows U+2028 as
// a break inside its line, so the text holds stand-ins for them, taken from the
// noncharacters that Unicode leaves for internal use.
constexpr std::array<std::pair<char16_t, char16_t>, 4> StandIns{{
    {u'\u2029', u'\uFDD2'},
    {u'\uFDD0', u'\uFDD3'},
    {u'\uFDD1', u'\uFDD4'},
    {u'\u2028', u'\uFDD5'},
}};

const QByteArray Utf16LittleEndianMark("\xff\xfe");
const QByteArray Utf16BigEndianMark("\xfe\xff");

bool HoldsStandIn(const QString &text)
{
    return std::any_of(StandIns.cbegin(), StandIns.cend(),
                       [&](const auto &pair) { return text.contains(QChar(pair.second)); });
}

// What a file that is plainly not text looks like; "" for anything else.
QString BinaryKind(const QByteArray &bytes)
{
    static const std::array<std::pair<QByteArray, QString>, 9> signatures{{
        {QByteArray("\x89PNG\r\n\x1a\n"), QStringLiteral("PNG image")},
        {QByteArray("GIF87a"), QStringLiteral("GIF image")},
        {QByteArray("GIF89a"), QStringLiteral("GIF image")},
        {QByteArray("\xff\xd8\xff"), QStringLiteral("JPEG image")},
        {QByteArray("%PDF-"), QStringLiteral("PDF document")},
        {QByteArray("PK\x03\x04"), QStringLiteral("ZIP or JAR archive")},
        {QByteArray("PK\x05\x06"), QStringLiteral("ZIP or JAR archive")},
        {QByteArray("PK\x07\x08"), QStringLiteral("ZIP or JAR archive")},
        {QByteArray("\xca\xfe\xba\xbe"), QStringLiteral("Java class file")},
    }};
    for (const auto &[signature, kind] : signatures) {
        if (bytes.startsWith(signature))
            return kind;
    }
    // A NUL alone can be part of a text; with other control bytes beside it the file is
    // data. Tab, line breaks, form feed and escape are common in text.
    const auto otherControl = [](char byte) {
        const auto value = static_cast<unsigned char>(byte);
        return (value < 0x20 && value != 0 && value != '\t' && value != '\n' && value != '\v' && value != '\f'
                && value != '\r' && value != 0x1b)
            || value == 0x7f;
    };
    if (bytes.contains('\0') && std::any_of(bytes.cbegin(), bytes.cend(), otherControl))
        return QStringLiteral("binary data");
    return QString();
}

// Decodes bytes whole; false when they are not valid in that encoding.
bool Decode(QStringConverter::Encoding encoding, const QByteArray &bytes, QString &text)
{
    // A byte order mark is kept as U+FEFF: UTF-8 writes it back as it was.
    QStringDecoder decoder(encoding, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    text = decoder.decode(bytes);
    return !decoder.hasError();
}

QByteArray Encode(QStringConverter::Encoding encoding, const QString &text)
{
    QStringEncoder encoder(encoding, QStringEncoder::Flag::Stateless);
    return encoder.encode(text);
}

DocumentFormat::LineBreak FirstLineBreak(const QString &text)
{
    const auto first = std::find_if(text.cbegin(), text.cend(), [](QChar character) { return character == u'\r' || character == u'\n'; });
    const bool crLf = first != text.cend() && *first == u'\r' && first + 1 != text.cend() && first[1] == u'\n';
    return crLf ? DocumentFormat::LineBreak::CrLf : DocumentFormat::LineBreak::Lf;
}

bool FitsLatin1(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar character) { return character.unicode() < 0x100; });
}

// Decodes the file's bytes into text and the encoding to write it back in; false when a
// save could not give those bytes back.
bool DecodeFile(const QByteArray &bytes, QString &text, Encoding &encoding)
{
    const bool littleEndian = bytes.startsWith(Utf16LittleEndianMark);
    if (littleEndian || bytes.startsWith(Utf16BigEndianMark)) {
        encoding = littleEndian ? Encoding::Utf16LittleEndian : Encoding::Utf16BigEndian;
        // The decoder lets a last odd byte pass without an error.
        if (bytes.size() % 2 == 0 && Decode(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE, bytes.mid(2), text))
            return true;
    } else if (Decode(QStringConverter::Utf8, bytes, text)) {
        encoding = Encoding::Utf8;
        return true;
    }
    text = QString::fromLatin1(bytes);
    encoding = Encoding::Latin1;
    // Bytes that start like UTF-16 but do not decode as it are shown, never saved.
    return !littleEndian && !bytes.startsWith(Utf16BigEndianMark);
}

} // namespace

QString WithStandIns(QString text)
{
    for (const auto &[held, standIn] : StandIns)
        text.replace(QChar(held), QChar(standIn));
    return text;
}

QString WithoutStandIns(QString text)
{
    for (const auto &[held, standIn] : StandIns)
        text.replace(QChar(standIn), QChar(held));
    return text;
}

qint64 LargestDocumentFile()
{
    const int limit = GetWholeSetting(SettingKeys::MaxFileBytes);
    return limit == 0 ? std::numeric_limits<qint64>::max() : limit;
}

DocumentRead ReadDocument(const QString &path)
{
    const modAPI::FileIdentity before = modAPI::IdentifyFile(path);
    const modAPI::ReadOutcome read = modAPI::ReadRegularFile(path, LargestDocumentFile());
    switch (read.status) {
    case modAPI::ReadOutcome::Status::CannotOpen:
        return {DocumentRead::Status::CannotOpen, {}, {}, false, {}, {}};
    case modAPI::ReadOutcome::Status::TooLarge:
        return {DocumentRead::Status::TooLarge, {}, {}, false, {}, {}};
    case modAPI::ReadOutcome::Status::Read:
        break;
    }

    DocumentRead document{DocumentRead::Status::Read, {}, {}, false, {}, FileSnapshot::Of(read.bytes)};
    if (before.kind == modAPI::FileIdentity::Kind::Regular && modAPI::IdentifyFile(path) == before)
        document.snapshot.file = before;
    QString text;
    const bool faithful = DecodeFile(read.bytes, text, document.format.encoding);
    // UTF-16 is full of NUL bytes; only the 8-bit encodings are looked at for data.
    const Encoding encoding = document.format.encoding;
    if (faithful && (encoding == Encoding::Utf8 || encoding == Encoding::Latin1)) {
        document.binaryKind = BinaryKind(read.bytes);
        if (!document.binaryKind.isEmpty()) {
            document.status = DocumentRead::Status::Binary;
            return document;
        }
    }
    document.readOnly = !faithful || HoldsStandIn(text);
    document.format.lineBreak = FirstLineBreak(text);
    // The final line break goes whatever its kind: stripping only the LF of a final CR LF
    // in an LF file would leave a CR that becomes an extra line.
    text = NormalizeLineEnds(text, false);
    if (EndsWith(text, QStringLiteral("\r\n")))
        text.chop(2);
    document.text = WithStandIns(text);
    return document;
}

modAPI::WriteOutcome WriteDocument(const QString &path, const QString &text, DocumentFormat &format,
                                   modAPI::MissingLinkTarget missing, FileSnapshot *written)
{
    QString onDisk = WithoutStandIns(text) + QStringLiteral("\r\n");
    DocumentFormat used = format;
    if (used.encoding == Encoding::Latin1 && !FitsLatin1(onDisk))
        used.encoding = Encoding::Utf8;
    if (used.lineBreak == DocumentFormat::LineBreak::Lf)
        onDisk.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    QByteArray bytes;
    switch (used.encoding) {
    case Encoding::Utf8:
        bytes = onDisk.toUtf8();
        break;
    case Encoding::Latin1:
        bytes = onDisk.toLatin1();
        break;
    case Encoding::Utf16LittleEndian:
        bytes = Utf16LittleEndianMark + Encode(QStringConverter::Utf16LE, onDisk);
        break;
    case Encoding::Utf16BigEndian:
        bytes = Utf16BigEndianMark + Encode(QStringConverter::Utf16BE, onDisk);
        break;
    }

    const modAPI::WriteOutcome outcome = modAPI::WriteFileSafely(path, bytes, missing);
    if (outcome.ok) {
        format = used;
        if (written)
            *written = FileSnapshot::Of(bytes);
    }
    return outcome;
}
