#include "javatools/RunScript.h"

#include <QFile>

QString ShellQuoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString RunScriptText(const QString &className, const QString &classPath, const QString &arguments)
{
    // printf rather than echo, whose handling of backslashes differs between shells; a bare
    // read fails in dash, so the answer goes to REPLY.
    const QString echo = QStringLiteral("printf '%s\\n' ");
    return echo + ShellQuoted(QStringLiteral("Korvel is now launching ") + className + QStringLiteral(" . . .")) + QLatin1Char('\n')
           + QStringLiteral("java ") + (classPath.isEmpty() ? QString() : QStringLiteral("-classpath ") + ShellQuoted(classPath) + QLatin1Char(' '))
           + ShellQuoted(className) + (arguments.isEmpty() ? QString() : QString(QLatin1Char(' ') + arguments)) + QLatin1Char('\n')
           + echo + ShellQuoted(QString(50, QLatin1Char('-'))) + QLatin1Char('\n')
           + echo + ShellQuoted(QStringLiteral("Program execution complete.")) + QLatin1Char('\n')
           + QStringLiteral("printf 'Press Enter to continue . . .'; read REPLY\n")
           + QStringLiteral("exit\n")
           + QLatin1Char('\n');
}

QString WriteRunScript(const QString &folder, const QString &text)
{
    if (folder.isEmpty())
        return QString();
    const QByteArray bytes = text.toUtf8();
    for (int number = 0; number <= 9; ++number) {
        const QString path = folder + QStringLiteral("runapp") + QString::number(number) + QStringLiteral(".bat");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush())
            return path;
    }
    return QString();
}
