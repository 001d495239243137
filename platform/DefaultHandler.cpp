#include "platform/DefaultHandler.h"

#include "platform/ProcessRunner.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace modAPI {

namespace {

constexpr int SettleMilliseconds = 3000;

} // namespace

bool OpenWithDefaultHandler(const QString &target, const QString &workingDirectory)
{
    // Kept alive while it runs: deleting a running QProcess would kill the browser with it.
    auto *opener = new QProcess;
    QObject::connect(opener, &QProcess::readyReadStandardOutput, opener, [opener] { opener->readAllStandardOutput(); });
    if (!workingDirectory.isEmpty())
        opener->setWorkingDirectory(workingDirectory);
    if (!ProcessRunner().Start(*opener, QStringLiteral("xdg-open"), {target})) {
        delete opener;
        return false;
    }
    QEventLoop loop;
    QTimer::singleShot(SettleMilliseconds, &loop, &QEventLoop::quit);
    QObject::connect(opener, &QProcess::finished, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (opener->state() != QProcess::NotRunning) {
        QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
        return true;
    }
    const bool opened = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
    delete opener;
    return opened;
}

} // namespace modAPI
