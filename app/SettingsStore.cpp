#include "app/SettingsStore.h"

#include "app/SettingsFile.h"
#include "platform/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace {

constexpr int LockWaitMilliseconds = 10000;

// Names that the file format could not give back unchanged are refused.
bool IsStorableName(const QString &name, bool isKey)
{
    if (name.isEmpty() || name != name.trimmed())
        return false;
    for (const QChar character : name) {
        if (character.unicode() < 0x20)
            return false;
    }
    if (!isKey)
        return true;
    return !name.contains(QLatin1Char('=')) && !name.endsWith(QLatin1Char('*'))
           && !name.startsWith(QLatin1Char('[')) && !name.startsWith(QLatin1Char(';'))
           && !name.startsWith(QLatin1Char('#'));
}

// Reads the file; a missing file is an empty store. False when it exists but cannot be read,
// so that a write never replaces contents it could not see.
bool Load(const QString &path, SettingsFile &contents)
{
    QFile file(path);
    if (!file.exists()) {
        contents = {};
        return true;
    }
    if (!file.open(QIODevice::ReadOnly))
        return false;
    contents = SettingsFile::Parse(file.readAll());
    return file.error() == QFileDevice::NoError;
}

// Read, change and write back under a lock, so that two processes writing at once both land.
template <typename Change>
bool Update(const QString &path, Change change)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWaitMilliseconds))
        return false;
    SettingsFile contents;
    if (!Load(path, contents) || !change(contents))
        return false;
    return modAPI::WriteFileAtomically(path, contents.Serialize()).ok;
}

} // namespace

SettingsStore::SettingsStore(QString filePath) : path(std::move(filePath)) {}

SettingsStore &SettingsStore::Program()
{
    static SettingsStore store(DefaultPath());
    return store;
}

void SettingsStore::UseFile(const QString &filePath)
{
    Program().path = filePath;
}

QString SettingsStore::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Korvel/Korvel.ini");
}

QString SettingsStore::GetSetting(const QString &section, const QString &key, const QString &defaultValue) const
{
    SettingsFile contents;
    if (!Load(path, contents))
        return defaultValue;
    if (const SettingsFile::Section *found = contents.Find(section)) {
        for (const auto &[name, value] : found->entries) {
            if (name == key)
                return value;
        }
    }
    return defaultValue;
}

bool SettingsStore::SaveSetting(const QString &section, const QString &key, const QString &value)
{
    if (!IsStorableName(section, false) || !IsStorableName(key, true))
        return false;
    return Update(path, [&](SettingsFile &contents) {
        auto &entries = contents.FindOrAdd(section).entries;
        for (auto &entry : entries) {
            if (entry.first == key) {
                entry.second = value;
                return true;
            }
        }
        entries.append({key, value});
        return true;
    });
}

bool SettingsStore::DeleteSetting(const QString &section, const QString &key)
{
    return Update(path, [&](SettingsFile &contents) {
        auto &entries = contents.FindOrAdd(section).entries;
        return entries.removeIf([&](const auto &entry) { return entry.first == key; }) > 0;
    });
}

SettingsStore::Entries SettingsStore::GetAllSettings(const QString &section) const
{
    SettingsFile contents;
    if (!Load(path, contents))
        return {};
    const SettingsFile::Section *found = contents.Find(section);
    return found ? found->entries : Entries{};
}
