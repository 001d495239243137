#pragma once

#include "settings/SettingsFile.h"
#include "platform/FileIdentity.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QTimer;

// The per-user store of text values, addressed by section and key, kept in an INI-style
// file. The parsed file stays in memory and is parsed again only when the file's identity
// (device, inode, size, times) changes; every write replaces the file, so a write by this
// process or another is seen at the next read. Keys keep the order in which they were first
// created in their section.
class SettingsStore {
public:
    using Entries = QList<QPair<QString, QString>>;
    // One key to write; a value of nullopt deletes the key (a missing key is fine).
    struct Change {
        QString section;
        QString key;
        std::optional<QString> value;
    };
    using Changes = QList<Change>;
    using WarningHandler = std::function<void(const QString &text)>;

    // A file larger than this is not a settings file: it is neither read nor replaced.
    static constexpr qint64 SizeLimit = 1024 * 1024;

    explicit SettingsStore(QString filePath);
    // Writes what a busy lock held back, waiting for the lock a little longer than a write does.
    ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    // The store the program uses; DefaultPath() until UseFile() names another file.
    static SettingsStore &Program();
    static void UseFile(const QString &filePath);
    static QString DefaultPath();
    // The store says on standard error, once per run and kind, that its file cannot be read
    // or written, and tells handler too while one is set (nullptr for none).
    static void SetWarningHandler(WarningHandler handler);

    QString FilePath() const { return path; }

    // The stored text, or defaultValue when the section or key does not exist.
    QString GetSetting(const QString &section, const QString &key, const QString &defaultValue) const;
    // Creates section and key as needed; false when the file could not be written.
    bool SaveSetting(const QString &section, const QString &key, const QString &value);
    // False when the key does not exist (callers ignore that) or the file could not be written.
    bool DeleteSetting(const QString &section, const QString &key);
    // The section's pairs in key order; empty when the section does not exist.
    Entries GetAllSettings(const QString &section) const;

    // Writes all changes under one lock with one replace of the file. False, with nothing
    // written, when a name cannot be stored or the file cannot be read or written. While
    // another process holds the lock the changes are kept, seen by this store's reads, and
    // written by a retry shortly after.
    bool Save(const Changes &changes);
    // As Save, but the file is written a moment later (or by the next write, or at the end
    // of the store), for a change that must not hold up what the user is waiting to see:
    // this store's reads see it at once. False as for Save, before anything is written.
    bool SaveSoon(const Changes &changes);

    // How often the file has been parsed: a read of an unchanged file parses nothing.
    int ParseCount() const { return parses; }

private:
    enum class Problem { None, NotRegular, TooLarge, Unreadable };

    // Brings the cached contents up to date with the file; false when it cannot be read.
    bool Refresh() const;
    // Writes the pending changes; false when the file cannot be written.
    bool Flush(int lockWaitMilliseconds);
    // Flushes shortly after, from the event loop.
    void RetryLater();
    // False when a change names a section or key that cannot be stored.
    static bool Storable(const Changes &changes);
    // Copies the unreadable file aside before it is replaced; false when it cannot be kept.
    bool MoveDamagedAside();
    void Warn(bool &warned, const QString &text) const;

    QString path;
    mutable modAPI::FileIdentity identity;
    mutable bool identityKnown = false;
    mutable Problem problem = Problem::None;
    mutable SettingsFile onDisk;
    mutable SettingsFile view; // onDisk with the pending changes applied
    mutable int parses = 0;
    mutable bool warnedRead = false;
    bool warnedWrite = false;
    bool warnedDamaged = false;
    mutable QByteArray damaged; // the file's bytes while no line of it could be read
    Changes pending;
    // The application's child, so that it goes with the event loop it runs in; a store that
    // ends first takes it along.
    QPointer<QTimer> retry;
};
