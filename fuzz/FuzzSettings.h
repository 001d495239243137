#pragma once

#include <QString>
#include <QTemporaryDir>

// The program's settings store pointed at a file in a private temporary folder, for a whole
// fuzzer run; settings are written only when they change, so that most inputs cost no write.
class FuzzSettings {
public:
    FuzzSettings();

    QString Folder() const { return folder.path() + QLatin1Char('/'); }
    void Use(const QString &section, const QString &key, const QString &value);

private:
    QTemporaryDir folder;
};
