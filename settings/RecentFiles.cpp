#include "settings/RecentFiles.h"

#include "settings/SettingKeys.h"
#include "settings/SettingsStore.h"
#include "platform/modAPI.h"

namespace {

constexpr const SettingKeys::List &Recent = SettingKeys::RecentFiles;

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
        changes.append({Recent.section, Recent.Key(number), entry});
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
                entries.append(value);
        }
    }
    return entries;
}

void RecordRecentFile(const QString &path)
{
    SettingsStore::Changes changes{{Recent.section, Recent.Key(1), path}};
    changes += StoreFrom(2, RecentFileEntries(), path);
    SettingsStore::Program().Save(changes);
}

void ForgetRecentFile(const QString &path)
{
    SettingsStore::Program().Save(StoreFrom(1, RecentFileEntries(), path));
}
