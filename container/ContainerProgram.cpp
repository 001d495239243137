#include "container/ContainerProgram.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

const QString LauncherName = QStringLiteral("korvel-container.jar");

} // namespace

QString SystemJavaLibraries()
{
    return QStringLiteral("/usr/share/java");
}

QString InstalledLauncherJar()
{
    const QString program = QCoreApplication::applicationDirPath();
    for (const QString &folder : QStringList{program, program + QLatin1String("/" KORVEL_MODULE_FOLDER)}) {
        const QString path = folder + QLatin1Char('/') + LauncherName;
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

ContainerProgram FindContainerProgram(const ProcessRunner &runner, const QString &libraryFolder,
                                      const QString &launcherJar)
{
    ContainerProgram program;
    program.java = runner.Locate(QStringLiteral("java"));
    if (program.java.isEmpty()) {
        program.missing = QStringLiteral("the JDK's java program is not on the PATH");
        return program;
    }
    program.classPath.append(launcherJar);
    for (const QString &jar : QStringLiteral(KORVEL_CONTAINER_JARS).split(QLatin1Char(':'))) {
        const QString path = libraryFolder + QLatin1Char('/') + jar;
        if (!QFileInfo(path).isFile()) {
            program.missing = QStringLiteral("Debian's package libtomcat9-java is not installed (") + path
                + QStringLiteral(" is missing)");
            program.classPath.clear();
            return program;
        }
        program.classPath.append(path);
    }
    if (launcherJar.isEmpty() || !QFileInfo(launcherJar).isFile()) {
        program.missing = QStringLiteral("Korvel was built without its container launcher (") + LauncherName
            + QStringLiteral("), since libtomcat9-java was missing then");
        program.classPath.clear();
    }
    return program;
}
