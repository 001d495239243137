#include "app/RecentFiles.h"

#include "app/SettingsStore.h"
#include "platform/modAPI.h"

namespace {

const QString Section = QStringLiteral("Recent Files");
constexpr int MostEntries = 5;

QString Key(int number)
{
    return QStringLiteral("RecentFile") + QString::number(number);
}

// Writes entries from RecentFile<first> on, as many as fit, and deletes the keys after the
// last one written, so the list stays contiguous.
void StoreFrom(int first, const QStringList &entries, const QString &skipped)
{
    SettingsStore &store = SettingsStore::Program();
    int number = first;
    for (const QString &entry : entries) {
        if (number > MostEntries)
            break;
        if (entry.isEmpty() || modAPI::SamePath(entry, skipped))
            continue;
        store.SaveSetting(Section, Key(number), entry);
        ++number;
    }
    for (; number <= MostEntries; ++number)
        store.DeleteSetting(Section, Key(number)); // a missing key is fine
}

} // namespace

QStringList RecentFileEntries()
{
    // Other keys a hand edit may have left in the section are not part of the list.
    QStringList entries;
    for (const auto &[key, value] : SettingsStore::Program().GetAllSettings(Section)) {
        for (int number = 1; number <= MostEntries; ++number) {
            if (key == Key(number))
                entries.append(value);
        }
    }
    return entries;
}

void RecordRecentFile(const QString &path)
{
    const QStringList old = RecentFileEntries();
    SettingsStore::Program().SaveSetting(Section, Key(1), path);
    StoreFrom(2, old, path);
}

void ForgetRecentFile(const QString &path)
{
    StoreFrom(1, RecentFileEntries(), path);
}
