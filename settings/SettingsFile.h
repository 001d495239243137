#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The contents of the settings file: sections in file order, each with its keys in order.
//
// Format, UTF-8 (a leading byte order mark is skipped), one entry per line:
//   [Section]
//   Key=Value            the value is everything after the first "=", kept exactly
//   Key*=Percent%0Aform  used only for values holding line breaks or other control characters
// Lines that are empty, start with ";" or "#", or cannot be read are skipped, and so is a
// line whose key is not one the store could write back unchanged (IsStorableKey).
struct SettingsFile {
    struct Section {
        QString name;
        QList<QPair<QString, QString>> entries;
    };
    QList<Section> sections;
    // The bytes held something besides blanks, but not one line read as a section or a key:
    // not a settings file, or one damaged past reading.
    bool unreadable = false;

    static SettingsFile Parse(const QByteArray &bytes);
    QByteArray Serialize() const;

    const Section *Find(const QString &name) const;
    Section &FindOrAdd(const QString &name);

    // Names that Serialize writes so that Parse gives them back unchanged.
    static bool IsStorableSection(const QString &name);
    static bool IsStorableKey(const QString &name);
};
