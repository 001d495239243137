#include "settings/RecentFiles.h"

#include "platform/PathEncoding.h"
#include "platform/modAPI.h"
#include "settings/SettingKeys.h"
#include "settings/SettingsStore.h"

#include <algorithm>

namespace {

constexpr const SettingKeys::List &Recent = SettingKeys::RecentFiles;

// The settings file is UTF-8 text, so a name with bytes that are not UTF-8 is stored as a file
// URL with those bytes percent-encoded. No other entry looks like one, since every other entry
// is an absolute path, and a reader that knows nothing of the form sees a file that is missing.
const QString FileUrl = QStringLiteral("file://");

QString StoredForm(const QString &path)
{
    if (!modAPI::HoldsRawBytes(path))
        return path;
    return FileUrl + QString::fromLatin1(modAPI::EncodeFileName(path).toPercentEncoding("/"));
}

QString PathOf(const QString &value)
{
    if (!value.startsWith(FileUrl)
        || std::any_of(value.cbegin(), value.cend(), [](QChar c) { return c.unicode() > 0x7F; }))
        return value;
    const QByteArray name = QByteArray::fromPercentEncoding(value.mid(FileUrl.size()).toLatin1());
    // Only what StoredForm writes: an absolute name that is not UTF-8.
    return name.startsWith('/') && !name.isValidUtf8() ? modAPI::DecodeFileName(name) : value;
}

// The changes that write entries from key number first on, as many as fit, and delete the
// keys after the last one written, so the list stays contiguous.
SettingsStore::Changes StoreFrom(int first, const QStringList &entries, const QString &skipped)
{
    SettingsStore::Changes changes;
    int number = first;
    for (const QString &entry : entries) {
        if (number > Recent.count)
            break;
        if (entry.isEmpty() || modAPI::SamePath(entry, skipped))
            continue;
        changes.append({Recent.section, Recent.Key(number), StoredForm(entry)});
        ++number;
    }
    for (; number <= Recent.count; ++number)
        changes.append({Recent.section, Recent.Key(number), std::nullopt});
    return changes;
}

} // namespace

QStringList RecentFileEntries()
{
    // Other keys a hand edit may have left in the section are not part of the list.
    QStringList entries;
    for (const auto &[key, value] : SettingsStore::Program().GetAllSettings(Recent.section)) {
        for (int number = 1; number <= Recent.count; ++number) {
            if (key == Recent.Key(number))
                entries.append(PathOf(value));
        }
    }
    return entries;
}

void RecordRecentFile(const QString &path)
{
    SettingsStore::Changes changes{{Recent.section, Recent.Key(1), StoredForm(path)}};
    changes += StoreFrom(2, RecentFileEntries(), path);
    // Opening a file waits for nothing on the disk but the file itself.
    SettingsStore::Program().SaveSoon(changes);
}

void ForgetRecentFile(const QString &path)
{
    SettingsStore::Program().Save(StoreFrom(1, RecentFileEntries(), path));
}
