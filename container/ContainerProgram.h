#pragma once

#include "platform/ProcessRunner.h"

#include <QString>
#include <QStringList>

// What running the preview's servlet container takes on this machine: the JDK's java, the
// jars of Tomcat 9 as Debian's libtomcat9-java installs them, and our launcher.
struct ContainerProgram {
    QString java; // full path of the java program
    QStringList classPath; // the launcher's jar, then the container's jars
    QString missing; // why the container cannot run; "" when it can
};

// The folder Debian installs Java libraries into.
QString SystemJavaLibraries();

// Our launcher's jar: beside the program in the build, in the program's library folder when
// installed. "" when neither holds it.
QString InstalledLauncherJar();

// Looks for each part: java through runner (PATH, where the JDK folder is put first), the
// container's jars in libraryFolder, the launcher at launcherJar.
ContainerProgram FindContainerProgram(const ProcessRunner &runner, const QString &libraryFolder,
                                      const QString &launcherJar);
