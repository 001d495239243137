#pragma once

// The environment a benchmark gives its children: a home and a settings folder of their own
// inside folder, so no run reads or writes the user's settings or those of an earlier run.

#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace bench {

inline QProcessEnvironment ChildEnvironment(const QTemporaryDir &folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("home/config")));
    QDir().mkpath(folder.filePath(QStringLiteral("home/config")));
    return environment;
}

} // namespace bench
