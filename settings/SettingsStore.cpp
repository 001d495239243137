#include "settings/SettingsStore.h"

#include "platform/SafeRead.h"
#include "platform/SafeWrite.h"

#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace {

// A live holder of the lock costs the interface thread at most this long per write.
constexpr int LockWaitMilliseconds = 100;
// Retries do not wait at all; a holder that hangs loses its lock to QLockFile's stale rule.
constexpr int RetryMilliseconds = 250;
constexpr int FinalLockWaitMilliseconds = 2000;
// Copies of damaged files kept in one day; past that the settings are not written.
constexpr int LargestDamagedCopies = 100;

SettingsStore::WarningHandler &Handler()
{
    static SettingsStore::WarningHandler handler;
    return handler;
}

void Apply(SettingsFile &contents, const SettingsStore::Changes &changes)
{
    for (const SettingsStore::Change &change : changes) {
        auto &entries = contents.FindOrAdd(change.section).entries;
        if (!change.value) {
            entries.removeIf([&](const auto &entry) { return entry.first == change.key; });
            continue;
        }
        auto found = std::find_if(entries.begin(), entries.end(), [&](const auto &entry) { return entry.first == change.key; });
        if (found != entries.end())
            found->second = *change.value;
        else
            entries.append({change.key, *change.value});
    }
}

// Nobody can own a lock file whose owner cannot be read (empty or garbage) once a wait has
// gone by in which a starting owner would have written it: take it over at once.
bool TakeLock(QLockFile &lock, int waitMilliseconds)
{
    if (lock.tryLock(waitMilliseconds))
        return true;
    qint64 owner = 0;
    QString host;
    QString application;
    if (lock.error() != QLockFile::LockFailedError || lock.getLockInfo(&owner, &host, &application))
        return false;
    return lock.removeStaleLockFile() && lock.tryLock(0);
}

} // namespace

SettingsStore::SettingsStore(QString filePath) : path(std::move(filePath)) {}

SettingsStore::~SettingsStore()
{
    delete retry;
    Flush(FinalLockWaitMilliseconds);
}

SettingsStore &SettingsStore::Program()
{
    static SettingsStore store(DefaultPath());
    return store;
}

void SettingsStore::UseFile(const QString &filePath)
{
    SettingsStore &store = Program();
    store.Flush(FinalLockWaitMilliseconds);
    store.path = filePath;
    store.identityKnown = false;
    store.warnedRead = false;
    store.warnedWrite = false;
    store.warnedDamaged = false;
}

QString SettingsStore::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Korvel/Korvel.ini");
}

void SettingsStore::SetWarningHandler(WarningHandler handler)
{
    Handler() = std::move(handler);
}

bool SettingsStore::Refresh() const
{
    using Kind = modAPI::FileIdentity::Kind;
    const modAPI::FileIdentity now = modAPI::IdentifyFile(path);
    if (identityKnown && now == identity)
        return problem == Problem::None;
    identity = now;
    identityKnown = true;
    onDisk = {};
    damaged.clear();
    problem = Problem::None;
    if (now.kind == Kind::Other) {
        problem = Problem::NotRegular;
    } else if (now.kind == Kind::Unknown) {
        problem = Problem::Unreadable;
    } else if (now.kind == Kind::Regular) {
        // Read by the descriptor, never blocking: the path may have changed into a FIFO since.
        const modAPI::ReadOutcome read = modAPI::ReadRegularFile(path, SizeLimit);
        if (read.status == modAPI::ReadOutcome::Status::Read) {
            onDisk = SettingsFile::Parse(read.bytes);
            ++parses;
            if (onDisk.unreadable)
                damaged = read.bytes;
        } else {
            problem = read.status == modAPI::ReadOutcome::Status::TooLarge ? Problem::TooLarge : Problem::Unreadable;
        }
    }
    view = onDisk;
    Apply(view, pending);
    switch (problem) {
    case Problem::None:
        return true;
    case Problem::NotRegular:
        Warn(warnedRead, QStringLiteral("Korvel: the settings file %1 is not a regular file; settings are neither read nor saved.").arg(path));
        break;
    case Problem::TooLarge:
        Warn(warnedRead, QStringLiteral("Korvel: the settings file %1 is larger than %2 bytes; settings are neither read nor saved.")
                             .arg(path)
                             .arg(SizeLimit));
        break;
    case Problem::Unreadable:
        Warn(warnedRead, QStringLiteral("Korvel: the settings file %1 cannot be read; settings are neither read nor saved.").arg(path));
        break;
    }
    return false;
}

void SettingsStore::Warn(bool &warned, const QString &text) const
{
    if (warned)
        return;
    warned = true;
    qWarning().noquote() << text;
    if (Handler())
        Handler()(text);
}

QString SettingsStore::GetSetting(const QString &section, const QString &key, const QString &defaultValue) const
{
    Refresh();
    if (const SettingsFile::Section *found = view.Find(section)) {
        for (const auto &[name, value] : found->entries) {
            if (name == key)
                return value;
        }
    }
    return defaultValue;
}

SettingsStore::Entries SettingsStore::GetAllSettings(const QString &section) const
{
    Refresh();
    const SettingsFile::Section *found = view.Find(section);
    return found ? found->entries : Entries{};
}

bool SettingsStore::SaveSetting(const QString &section, const QString &key, const QString &value)
{
    return Save({{section, key, value}});
}

bool SettingsStore::DeleteSetting(const QString &section, const QString &key)
{
    const Entries entries = GetAllSettings(section);
    if (std::none_of(entries.begin(), entries.end(), [&](const auto &entry) { return entry.first == key; }))
        return false;
    return Save({{section, key, std::nullopt}});
}

bool SettingsStore::Storable(const Changes &changes)
{
    return std::all_of(changes.begin(), changes.end(), [](const Change &change) {
        return SettingsFile::IsStorableSection(change.section) && SettingsFile::IsStorableKey(change.key);
    });
}

bool SettingsStore::Save(const Changes &changes)
{
    if (!Storable(changes) || !Refresh())
        return false;
    pending += changes;
    Apply(view, changes);
    return Flush(LockWaitMilliseconds);
}

bool SettingsStore::SaveSoon(const Changes &changes)
{
    if (!Storable(changes) || !Refresh())
        return false;
    pending += changes;
    Apply(view, changes);
    RetryLater();
    return true;
}

bool SettingsStore::Flush(int lockWaitMilliseconds)
{
    if (pending.isEmpty())
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!TakeLock(lock, lockWaitMilliseconds)) {
        if (lock.error() == QLockFile::LockFailedError) {
            RetryLater();
            return true;
        }
        pending.clear();
        identityKnown = false;
        Warn(warnedWrite, QStringLiteral("Korvel: the settings could not be saved: the lock file %1.lock cannot be made.").arg(path));
        return false;
    }
    // Under the lock, so that what another process wrote since the last read is kept.
    const bool readable = Refresh();
    const Changes changes = std::exchange(pending, {});
    if (!readable) {
        identityKnown = false;
        return false;
    }
    SettingsFile latest = onDisk;
    Apply(latest, changes);
    const QByteArray bytes = latest.Serialize();
    if (bytes == onDisk.Serialize()) {
        view = onDisk;
        return true; // nothing changed: the file is left as it is
    }
    if (!damaged.isEmpty() && !MoveDamagedAside()) {
        identityKnown = false;
        return false;
    }
    const modAPI::WriteOutcome written = modAPI::WriteFileSafely(path, bytes);
    if (!written.ok) {
        identityKnown = false;
        Warn(warnedWrite, QStringLiteral("Korvel: the settings could not be saved to %1: %2").arg(path, written.description));
        return false;
    }
    // Nobody else writes while the lock is held: what is on disk now is exactly latest.
    onDisk = latest;
    view = latest;
    identity = modAPI::IdentifyFile(path);
    return true;
}

// Keeps a copy of a file that no line of could be read under a name of its own, so the new
// file written in its place loses nothing of it (it may be a file of another program, or
// one to repair by hand).
bool SettingsStore::MoveDamagedAside()
{
    const QString stem = path + QStringLiteral(".damaged-") + QDate::currentDate().toString(Qt::ISODate);
    QString aside;
    modAPI::WriteOutcome kept;
    for (int copy = 1; copy <= LargestDamagedCopies; ++copy) {
        aside = copy == 1 ? stem : stem + QLatin1Char('-') + QString::number(copy);
        kept = modAPI::WriteNewFile(aside, damaged);
        if (kept.errorNumber != EEXIST)
            break;
    }
    if (!kept.ok) {
        Warn(warnedWrite, QStringLiteral("Korvel: the settings could not be saved: %1 holds no readable line and could not "
                                         "be kept as %2: %3")
                              .arg(path, aside, kept.description));
        return false;
    }
    damaged.clear();
    Warn(warnedDamaged, QStringLiteral("Korvel: the settings file %1 held no line that could be read; it was moved aside "
                                       "to %2 and a new one written.")
                            .arg(path, aside));
    return true;
}

void SettingsStore::RetryLater()
{
    if (QCoreApplication::instance() == nullptr)
        return; // without an event loop the next write or the end of the store writes them
    if (!retry) {
        retry = new QTimer(QCoreApplication::instance());
        retry->setSingleShot(true);
        retry->setInterval(RetryMilliseconds);
        QObject::connect(retry, &QTimer::timeout, [this] { Flush(0); });
    }
    retry->start();
}
