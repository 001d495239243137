#include "support/TestEnvironment.h"

#include "settings/SettingKeys.h"
#include "settings/SettingsStore.h"
#include "support/PendingAnswers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

TestEnvironment::TestEnvironment()
{
    QStandardPaths::setTestModeEnabled(true);
    // Recovery files of this environment's documents stay in it, and none left by an
    // earlier run is offered to this one.
    previousStateHome = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(Folder() + QStringLiteral("state")));
    SettingsStore::UseFile(SettingsPath());
}

TestEnvironment::~TestEnvironment()
{
    PendingAnswers::FailUnanswered();
    qputenv("XDG_STATE_HOME", previousStateHome);
    SettingsStore::UseFile(SettingsStore::DefaultPath());
}

QString TestEnvironment::SettingsPath() const
{
    return Folder() + QStringLiteral("config/Korvel.ini");
}

QString TestEnvironment::WriteFile(const QString &name, const QByteArray &bytes) const
{
    const QString path = Folder() + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QByteArray TestEnvironment::ReadFile(const QString &path) const
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestEnvironment::UseIndent(int indent) const
{
    SettingsStore::Program().SaveSetting(SettingKeys::Indent.section, SettingKeys::Indent.key, QString::number(indent));
}

void TestEnvironment::UseBraceFormat(bool nextLine) const
{
    SettingsStore::Program().SaveSetting(SettingKeys::BraceFormat.section, SettingKeys::BraceFormat.key,
                                         nextLine ? QStringLiteral("True") : QStringLiteral("False"));
}

void TestEnvironment::UseHTMLCase(bool upper) const
{
    SettingsStore::Program().SaveSetting(SettingKeys::HTMLCase.section, SettingKeys::HTMLCase.key,
                                         upper ? QStringLiteral("True") : QStringLiteral("False"));
}

QString TestEnvironment::SettingsText() const
{
    return QString::fromUtf8(ReadFile(SettingsPath()));
}

QString TestEnvironment::RecentFile1In(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("RecentFile1="))
            return QString::fromUtf8(line.mid(12));
    }
    return QString();
}
