#include "app/CommandLine.h"
#include "app/HandOver.h"
#include "app/frmMain.h"
#include "frame/Application.h"
#include "platform/PathEncoding.h"
#include "platform/modAPI.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QStringList Decoded(const std::vector<char *> &arguments)
{
    QStringList decoded;
    for (const char *argument : arguments)
        decoded.append(modAPI::DecodeFileName(argument));
    return decoded;
}

// The arguments of before that are missing from after, which the toolkit has taken as its
// own options, so that the user knows where a name went.
void TellTakenOptions(const std::vector<char *> &before, const std::vector<char *> &after)
{
    QByteArray taken;
    for (char *argument : before) {
        if (std::find(after.cbegin(), after.cend(), argument) == after.cend())
            taken += ' ' + QByteArray(argument);
    }
    if (!taken.isEmpty())
        std::fprintf(stderr,
                     "Korvel: Qt took these arguments as its own options:%s (\"--\" before the file names keeps "
                     "them from it)\n",
                     taken.constData());
}

} // namespace

// The editor's start, called by main() when no running editor took the files; handOverTried
// tells whether main() already offered them to one.
extern "C" Q_DECL_EXPORT int KorvelEditorMain(int argc, char **argv, bool handOverTried)
{
    // The toolkit reads only the arguments before the first "--", so none after it is taken
    // as an option; it removes from its list what it takes.
    char **end = std::find_if(argv + 1, argv + argc, [](const char *argument) { return qstrcmp(argument, "--") == 0; });
    std::vector<char *> toolkitArguments(argv, end);
    const std::vector<char *> given(toolkitArguments.cbegin() + 1, toolkitArguments.cend());
    int toolkitCount = int(toolkitArguments.size());
    toolkitArguments.push_back(nullptr);
    QApplication application(toolkitCount, toolkitArguments.data());
    QApplication::setApplicationName(QStringLiteral("Korvel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("korvel"));

    const std::vector<char *> left(toolkitArguments.cbegin() + 1, toolkitArguments.cbegin() + toolkitCount);
    TellTakenOptions(given, left);
    const CommandLine commandLine =
        ReadCommandLine(Decoded(left) + Decoded(std::vector<char *>(end, argv + argc)), modAPI::WorkingFolder());
    if (!handOverTried && !commandLine.paths.isEmpty()) {
        if (const std::optional<int> result = HandOverToRunningEditor(commandLine.paths))
            return *result;
    }

    Application program; // outlives the window, which registers in it
    frmMain window;
    window.ListenForRequests();
    window.Load(commandLine.paths);
    window.show();
    return QApplication::exec();
}
