#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The per-user store of text values, addressed by section and key, kept in an INI-style
// file. Every call goes to the file, so a value written by this process or another is seen
// at the next read. Keys keep the order in which they were first created in their section.
class SettingsStore {
public:
    using Entries = QList<QPair<QString, QString>>;

    explicit SettingsStore(QString filePath);

    // The store the program uses; DefaultPath() until UseFile() names another file.
    static SettingsStore &Program();
    static void UseFile(const QString &filePath);
    static QString DefaultPath();

    QString FilePath() const { return path; }

    // The stored text, or defaultValue when the section or key does not exist.
    QString GetSetting(const QString &section, const QString &key, const QString &defaultValue) const;
    // Creates section and key as needed; false when the file could not be written.
    bool SaveSetting(const QString &section, const QString &key, const QString &value);
    // False when the key does not exist (callers ignore that) or the file could not be written.
    bool DeleteSetting(const QString &section, const QString &key);
    // The section's pairs in key order; empty when the section does not exist.
    Entries GetAllSettings(const QString &section) const;

private:
    QString path;
};
