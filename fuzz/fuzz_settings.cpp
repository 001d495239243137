// Any bytes as the settings file: what they parse to survives a write and a read unchanged,
// so a hand-edited line can never turn into, or override, a key the program stores. The same
// bytes cut at NULs into section, key and value names: every storable entry round-trips.
#include "FuzzCheck.h"
#include "settings/SettingsFile.h"

#include <algorithm>

namespace {

// Sections without entries are not data: a write leaves them out.
QList<SettingsFile::Section> Filled(const SettingsFile &file)
{
    QList<SettingsFile::Section> filled;
    for (const SettingsFile::Section &section : file.sections) {
        if (!section.entries.isEmpty())
            filled.append(section);
    }
    return filled;
}

bool Same(const SettingsFile &left, const SettingsFile &right)
{
    const QList<SettingsFile::Section> leftSections = Filled(left);
    const QList<SettingsFile::Section> rightSections = Filled(right);
    if (leftSections.size() != rightSections.size())
        return false;
    for (qsizetype index = 0; index < leftSections.size(); ++index) {
        if (leftSections[index].name != rightSections[index].name || leftSections[index].entries != rightSections[index].entries)
            return false;
    }
    return true;
}

SettingsFile Built(const QByteArray &bytes)
{
    SettingsFile file;
    const QList<QByteArray> fields = bytes.split('\0');
    for (qsizetype index = 0; index + 2 < fields.size(); index += 3) {
        const QString section = QString::fromUtf8(fields[index]);
        const QString key = QString::fromUtf8(fields[index + 1]);
        if (!SettingsFile::IsStorableSection(section) || !SettingsFile::IsStorableKey(key))
            continue;
        auto &entries = file.FindOrAdd(section).entries;
        const bool known = std::any_of(entries.cbegin(), entries.cend(), [&](const auto &entry) { return entry.first == key; });
        if (!known)
            entries.append({key, QString::fromUtf8(fields[index + 2])});
    }
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const SettingsFile parsed = SettingsFile::Parse(bytes);
    for (const SettingsFile::Section &section : parsed.sections) {
        Require(SettingsFile::IsStorableSection(section.name), "only storable sections are read");
        for (const auto &entry : section.entries)
            Require(SettingsFile::IsStorableKey(entry.first), "only storable keys are read");
    }
    const QByteArray written = parsed.Serialize();
    const SettingsFile reread = SettingsFile::Parse(written);
    Require(Same(parsed, reread), "a parsed file reads back the same after a write");
    Require(reread.Serialize() == written, "a written file is written the same again");
    // The store moves an unreadable file aside before writing: never one it wrote itself.
    Require(!reread.unreadable, "a written file is never taken for a damaged one");

    const SettingsFile built = Built(bytes);
    Require(Same(SettingsFile::Parse(built.Serialize()), built), "every storable entry round-trips");
    return 0;
}
