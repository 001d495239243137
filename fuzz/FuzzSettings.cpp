#include "FuzzSettings.h"

#include "FuzzCheck.h"
#include "settings/SettingsStore.h"

#include <QDir>

namespace {

// tmpfs where there is one: every atomic write syncs.
QString Base()
{
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}

} // namespace

FuzzSettings::FuzzSettings() : folder(Base() + QStringLiteral("/korvel-fuzz-XXXXXX"))
{
    Require(folder.isValid(), "a temporary folder");
    SettingsStore::UseFile(Folder() + QStringLiteral("Korvel.ini"));
}

void FuzzSettings::Use(const QString &section, const QString &key, const QString &value)
{
    SettingsStore &store = SettingsStore::Program();
    if (store.GetSetting(section, key, QStringLiteral("\x01")) != value)
        Require(store.SaveSetting(section, key, value), "the setting is saved");
}
