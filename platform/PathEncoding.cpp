#include "platform/PathEncoding.h"

#include <QUrl>

namespace modAPI {

namespace {

constexpr char16_t RawByteBase = 0xDC00;

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

bool IsRawByte(char16_t unit)
{
    return unit >= RawByteBase + 0x80 && unit <= RawByteBase + 0xFF;
}

// The length of the valid UTF-8 sequence at the start of bytes (RFC 3629: no overlong forms,
// no surrogates, nothing past U+10FFFF), 0 when there is none; *point gets its character.
qsizetype SequenceAt(QByteArrayView bytes, char32_t *point)
{
    const auto byte = [&](qsizetype index) { return static_cast<unsigned char>(bytes[index]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        *point = lead;
        return 1;
    }
    qsizetype length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    char32_t value = lead & (0x7F >> length);
    for (qsizetype index = 1; index < length; ++index) {
        if (!IsContinuation(byte(index)))
            return 0;
        value = (value << 6) | (byte(index) & 0x3F);
    }
    *point = value;
    return length;
}

void AppendUtf8(QByteArray &bytes, char32_t point)
{
    if (point < 0x80) {
        bytes += char(point);
    } else if (point < 0x800) {
        bytes += char(0xC0 | (point >> 6));
        bytes += char(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        bytes += char(0xE0 | (point >> 12));
        bytes += char(0x80 | ((point >> 6) & 0x3F));
        bytes += char(0x80 | (point & 0x3F));
    } else {
        bytes += char(0xF0 | (point >> 18));
        bytes += char(0x80 | ((point >> 12) & 0x3F));
        bytes += char(0x80 | ((point >> 6) & 0x3F));
        bytes += char(0x80 | (point & 0x3F));
    }
}

} // namespace

QString DecodeFileName(QByteArrayView name)
{
    QString text;
    text.reserve(name.size());
    while (!name.isEmpty()) {
        char32_t point = 0;
        const qsizetype length = SequenceAt(name, &point);
        if (length == 0) {
            text += QChar(char16_t(RawByteBase + static_cast<unsigned char>(name[0])));
            name = name.sliced(1);
            continue;
        }
        text += QChar::fromUcs4(point);
        name = name.sliced(length);
    }
    return text;
}

QByteArray EncodeFileName(QStringView name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype index = 0; index < name.size(); ++index) {
        const char16_t unit = name[index].unicode();
        if (QChar::isHighSurrogate(unit) && index + 1 < name.size()
            && QChar::isLowSurrogate(name[index + 1].unicode())) {
            AppendUtf8(bytes, QChar::surrogateToUcs4(unit, name[index + 1].unicode()));
            ++index;
        } else if (IsRawByte(unit)) {
            bytes += char(unit - RawByteBase);
        } else if (QChar::isSurrogate(unit)) {
            AppendUtf8(bytes, QChar::ReplacementCharacter); // no name decodes to it; Qt writes the same
        } else {
            AppendUtf8(bytes, unit);
        }
    }
    return bytes;
}

bool HoldsRawBytes(QStringView name)
{
    for (qsizetype index = 0; index < name.size(); ++index) {
        const char16_t unit = name[index].unicode();
        if (QChar::isHighSurrogate(unit) && index + 1 < name.size() && QChar::isLowSurrogate(name[index + 1].unicode()))
            ++index;
        else if (IsRawByte(unit))
            return true;
    }
    return false;
}

QString LocalFileOfUrl(const QUrl &url)
{
    if (!url.host().isEmpty())
        return url.toLocalFile();
    return DecodeFileName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

} // namespace modAPI
