#include "settings/SettingsFile.h"

#include <QStringDecoder>

namespace {

constexpr char EncodedMarker = '*';

bool NeedsEncoding(const QString &value)
{
    for (const QChar character : value) {
        if (character.unicode() < 0x20 && character != QLatin1Char('\t'))
            return true;
    }
    return false;
}

// Blank-free at both ends, no control characters, no lone surrogates (which UTF-8 cannot hold).
bool IsPlainName(const QString &name)
{
    if (name.isEmpty() || name != name.trimmed() || !QStringView(name).isValidUtf16())
        return false;
    for (const QChar character : name) {
        if (character.unicode() < 0x20)
            return false;
    }
    return true;
}

// A line that is not valid UTF-8 is unreadable as a whole: its key counts as absent. A byte
// order mark at the start of a name or value is a character of it, not a mark to skip.
bool DecodeStrict(const QByteArray &bytes, QString &text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    text = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

SettingsFile SettingsFile::Parse(const QByteArray &bytes)
{
    SettingsFile file;
    Section *current = nullptr;
    const QByteArray content = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    bool readLine = false;
    for (QByteArray line : content.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        QString text;
        if (line.startsWith('[')) {
            current = line.endsWith(']') && DecodeStrict(line.mid(1, line.size() - 2), text)
                              && IsStorableSection(text.trimmed())
                          ? &file.FindOrAdd(text.trimmed())
                          : nullptr;
            readLine = readLine || current != nullptr;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (current == nullptr || equals <= 0)
            continue;
        QByteArray key = line.left(equals).trimmed();
        QByteArray value = line.mid(equals + 1);
        if (key.endsWith(EncodedMarker)) {
            key.chop(1);
            value = QByteArray::fromPercentEncoding(value);
        }
        QString keyText;
        QString valueText;
        if (!DecodeStrict(key, keyText) || !IsStorableKey(keyText) || !DecodeStrict(value, valueText))
            continue;
        readLine = true;
        bool duplicate = false;
        for (const auto &entry : std::as_const(current->entries))
            duplicate = duplicate || entry.first == keyText;
        if (!duplicate)
            current->entries.append({keyText, valueText});
    }
    file.unreadable = !readLine && !content.trimmed().isEmpty();
    return file;
}

QByteArray SettingsFile::Serialize() const
{
    QByteArray bytes;
    for (const Section &section : sections) {
        if (section.entries.isEmpty())
            continue;
        bytes += '[' + section.name.toUtf8() + "]\n";
        for (const auto &[key, value] : section.entries) {
            if (NeedsEncoding(value))
                bytes += key.toUtf8() + EncodedMarker + '=' + value.toUtf8().toPercentEncoding(" ") + '\n';
            else
                bytes += key.toUtf8() + '=' + value.toUtf8() + '\n';
        }
        bytes += '\n';
    }
    return bytes;
}

const SettingsFile::Section *SettingsFile::Find(const QString &name) const
{
    for (const Section &section : sections) {
        if (section.name == name)
            return &section;
    }
    return nullptr;
}

SettingsFile::Section &SettingsFile::FindOrAdd(const QString &name)
{
    for (Section &section : sections) {
        if (section.name == name)
            return section;
    }
    sections.append({name, {}});
    return sections.last();
}

bool SettingsFile::IsStorableSection(const QString &name)
{
    return IsPlainName(name);
}

bool SettingsFile::IsStorableKey(const QString &name)
{
    return IsPlainName(name) && !name.contains(QLatin1Char('=')) && !name.endsWith(QLatin1Char(EncodedMarker))
           && !name.startsWith(QLatin1Char('[')) && !name.startsWith(QLatin1Char(';'))
           && !name.startsWith(QLatin1Char('#'));
}
