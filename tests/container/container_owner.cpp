// An editor stand-in for the container tests: owns a container, has it serve the folder
// named on the command line, prints the container's process id and origin, then waits to
// be killed.
#include "container/ServletContainer.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    ServletContainer::Options options = ServletContainer::DefaultOptions();
    options.launcherJar = arguments.at(1);
    ServletContainer container(options);
    container.Serve(arguments.at(2), &application, [&container](const QUrl &origin, const QString &error) {
        std::printf("%lld %s\n", static_cast<long long>(container.ProcessId()),
                    qPrintable(origin.isEmpty() ? error : origin.toString()));
        std::fflush(stdout);
    });
    return application.exec();
}
