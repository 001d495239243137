#include "javatools/CompileCommand.h"

#include "javatools/ClassPath.h"
#include "javatools/DOSOutputs.h"

QString CompileCommandLine(const QStringList &classPath, const QString &encoding, const QString &relativePath)
{
    return QStringLiteral("javac -proc:none -classpath ") + QuotedArgument(JoinedClassPath(classPath))
           + QStringLiteral(" -encoding ") + encoding + QLatin1Char(' ') + QuotedArgument(relativePath);
}

QString ShownCommandLine(const QString &folder, const QString &commandLine)
{
    return QStringLiteral("In ") + folder + QStringLiteral(": ") + commandLine;
}
