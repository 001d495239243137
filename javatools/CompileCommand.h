#pragma once

#include <QString>
#include <QStringList>

// The javac command line DOSOutputs runs for a source at relativePath from the package
// root: annotation processing off, so no class found on the class path (a planted processor
// among them) runs while compiling; the class path given explicitly; the source's encoding.
QString CompileCommandLine(const QStringList &classPath, const QString &encoding, const QString &relativePath);

// How the Debug Window shows a command: the folder it runs in, then the command line.
QString ShownCommandLine(const QString &folder, const QString &commandLine);
