#include "frame/Application.h"
#include "app/CommandLine.h"
#include "app/frmMain.h"
#include "platform/InstanceChannel.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    // --help and --version answer without connecting to a display.
    if (argc > 1) {
        const CommandLine::Action action = ReadCommandLine({QString::fromLocal8Bit(argv[1])}, QString()).action;
        if (action != CommandLine::Action::Start) {
            const QString text = action == CommandLine::Action::Help ? HelpText() : VersionText();
            std::fputs(text.toLocal8Bit().constData(), stdout);
            return 0;
        }
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("korvel"));

    // Read after Qt has taken its own options (-platform, -style, ...) out of the arguments.
    const QString path = ReadCommandLine(QApplication::arguments().mid(1), QDir::currentPath()).path;
    if (!path.isEmpty()) {
        if (const std::optional<bool> accepted = SendToRunningInstance(QStringLiteral("open(") + path + QLatin1Char(')'))) {
            if (!*accepted)
                QTextStream(stderr) << "Korvel: the running editor refused to open " << path << '\n';
            return *accepted ? 0 : 1;
        }
    }

    Application program; // outlives the window, which registers in it
    frmMain window;
    window.ListenForRequests();
    window.Load(path);
    window.show();
    return QApplication::exec();
}
