#include "app/CommandLine.h"

#include <QDir>

CommandLine ReadCommandLine(QStringList arguments, const QString &workingFolder)
{
    CommandLine result;
    if (!arguments.isEmpty()) {
        if (arguments.first() == QLatin1String("--help")) {
            result.action = CommandLine::Action::Help;
            return result;
        }
        if (arguments.first() == QLatin1String("--version")) {
            result.action = CommandLine::Action::Version;
            return result;
        }
        if (arguments.first() == QLatin1String("--"))
            arguments.removeFirst();
    }
    const QString path = arguments.join(QLatin1Char(' '));
    if (!path.isEmpty())
        result.path = QDir(workingFolder).absoluteFilePath(path);
    return result;
}

QString HelpText()
{
    return QStringLiteral("Usage: korvel [FILE]\n"
                          "       korvel -- FILE\n"
                          "Edit Java, HTML, JSP and servlet sources.\n"
                          "\n"
                          "FILE opens in the running editor when there is one, else in a new one. All\n"
                          "arguments joined by blanks name one file; \"--\" before a name that starts\n"
                          "with \"-\".\n"
                          "\n"
                          "  --help     show this text and exit\n"
                          "  --version  show the version and exit\n");
}

QString VersionText()
{
    return QStringLiteral("Korvel %1.%2\n").arg(KORVEL_VERSION_MAJOR).arg(KORVEL_VERSION_MINOR);
}
