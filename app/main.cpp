#include "app/frmMain.h"
#include "platform/InstanceChannel.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <unistd.h>

namespace {

// The arguments joined by single blanks are one path, made absolute against the folder the
// program was started in.
QString CommandLinePath(QStringList arguments)
{
    arguments.removeFirst();
    const QString path = arguments.join(QLatin1Char(' '));
    return path.isEmpty() ? path : QDir::current().absoluteFilePath(path);
}

} // namespace

int main(int argc, char **argv)
{
    // The preview's browser needs shared contexts, and as root its sandbox cannot start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvel"));

    const QString path = CommandLinePath(QApplication::arguments());
    if (!path.isEmpty()) {
        if (const std::optional<bool> accepted = SendToRunningInstance(QStringLiteral("open(") + path + QLatin1Char(')'))) {
            if (!*accepted)
                QTextStream(stderr) << "Korvel: the running editor refused to open " << path << '\n';
            return *accepted ? 0 : 1;
        }
    }

    frmMain window;
    window.ListenForRequests();
    window.Load(path);
    window.show();
    return QApplication::exec();
}
