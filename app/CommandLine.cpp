#include "app/CommandLine.h"

#include "platform/FileIdentity.h"

#include <algorithm>

namespace {

const QString EndOfOptions = QStringLiteral("--");

QString Absolute(const QString &name, const QString &workingFolder)
{
    if (name.startsWith(QLatin1Char('/')) || workingFolder.isEmpty())
        return name;
    if (workingFolder.endsWith(QLatin1Char('/')))
        return workingFolder + name;
    return workingFolder + QLatin1Char('/') + name;
}

bool Names(const QString &path)
{
    return modAPI::IdentifyFile(path).kind != modAPI::FileIdentity::Kind::Missing;
}

} // namespace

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
    }
    const qsizetype end = arguments.indexOf(EndOfOptions);
    for (qsizetype index = 0; index < (end < 0 ? arguments.size() : end); ++index)
        result.toolkitMayTake =
            result.toolkitMayTake || (arguments[index].startsWith(QLatin1Char('-')) && arguments[index].size() > 1);
    if (end >= 0)
        arguments.removeAt(end);
    if (arguments.isEmpty())
        return result;

    const QString joined = Absolute(arguments.join(QLatin1Char(' ')), workingFolder);
    QStringList each;
    for (const QString &argument : std::as_const(arguments))
        each.append(Absolute(argument, workingFolder));
    if (arguments.size() > 1 && !Names(joined) && std::any_of(each.cbegin(), each.cend(), Names))
        result.paths = each;
    else
        result.paths = {joined};
    return result;
}

QString HelpText()
{
    return QStringLiteral("Usage: korvel [FILE...]\n"
                          "       korvel [--] FILE...\n"
                          "Edit Java, HTML, JSP and servlet sources.\n"
                          "\n"
                          "The files open in the running editor when there is one, else in a new one.\n"
                          "All arguments joined by blanks name one file when there is such a file;\n"
                          "otherwise each argument names a file of its own. \"--\" ends the options,\n"
                          "so the names after it may start with \"-\".\n"
                          "\n"
                          "  --help     show this text and exit\n"
                          "  --version  show the version and exit\n");
}

QString VersionText()
{
    return QStringLiteral("Korvel %1.%2\n").arg(KORVEL_VERSION_MAJOR).arg(KORVEL_VERSION_MINOR);
}
