#include "app/CommandLine.h"
#include "app/HandOver.h"
#include "platform/PathEncoding.h"
#include "platform/modAPI.h"

#include <QByteArray>

#include <climits>
#include <cstdio>
#include <dlfcn.h>
#include <unistd.h>

namespace {

// The editor is a module of its own (app/EditorStart.cpp), loaded only when this start
// becomes the editor: loading the toolkit costs a start that merely hands its files to a
// running editor several times all the rest it does.
using EditorEntry = int (*)(int argc, char **argv, bool handOverTried);

QByteArray ProgramFolder()
{
    QByteArray path(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0)
        return QByteArray();
    path.truncate(length);
    return path.left(path.lastIndexOf('/') + 1);
}

int StartEditor(int argc, char **argv, bool handOverTried)
{
    // Beside the program in the build, in the library folder installed.
    const QByteArray folder = ProgramFolder();
    void *module = nullptr;
    for (const QByteArray &place : {folder, QByteArray(folder + KORVEL_MODULE_FOLDER "/")}) {
        module = ::dlopen(QByteArray(place + "korvel_editor.so").constData(), RTLD_LAZY | RTLD_LOCAL);
        if (module != nullptr)
            break;
    }
    const auto entry = module ? reinterpret_cast<EditorEntry>(::dlsym(module, "KorvelEditorMain")) : nullptr;
    if (entry == nullptr) {
        std::fprintf(stderr, "Korvel: the editor cannot be loaded: %s\n", ::dlerror());
        return 1;
    }
    return entry(argc, argv, handOverTried);
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments.append(modAPI::DecodeFileName(argv[index]));
    const CommandLine commandLine = ReadCommandLine(arguments, modAPI::WorkingFolder());
    // --help and --version answer without connecting to a display.
    if (commandLine.action != CommandLine::Action::Start) {
        const QString text = commandLine.action == CommandLine::Action::Help ? HelpText() : VersionText();
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    // With no argument the toolkit might take, the files are known now.
    const bool handOver = !commandLine.toolkitMayTake && !commandLine.paths.isEmpty();
    if (handOver) {
        if (const std::optional<int> result = HandOverToRunningEditor(commandLine.paths))
            return *result;
    }
    return StartEditor(argc, argv, handOver);
}
