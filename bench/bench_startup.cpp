// Start-up time: from starting the process to the main window shown and painted, offscreen.
// Run by hand: QT_QPA_PLATFORM=offscreen bench/bench_startup [runs]
// Each run is a fresh child process that starts the editor the way main() does and reports
// once the first paint of the main window has been done; the parent times it.

#include "app/SettingsStore.h"
#include "app/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Report after the paint itself has run.
            QTimer::singleShot(0, qApp, [] {
                std::puts("painted");
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
            watched->removeEventFilter(this);
        }
        return false;
    }
};

int Child(int argc, char **argv, const char *settingsPath)
{
    QApplication application(argc, argv);
    SettingsStore::UseFile(QString::fromLocal8Bit(settingsPath));
    frmMain window;
    FirstPaint watcher;
    window.installEventFilter(&watcher);
    window.Load(QString());
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return Child(argc, argv, argv[2]);

    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QTemporaryDir folder;
    std::vector<double> milliseconds;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        QElapsedTimer clock;
        clock.start();
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), folder.filePath(QStringLiteral("Korvel.ini"))});
        if (!child.waitForReadyRead(30000) || !child.readAll().startsWith("painted")) {
            std::fprintf(stderr, "run %d: no paint reported\n", run + 1);
            return 1;
        }
        milliseconds.push_back(clock.nsecsElapsed() / 1e6);
        child.waitForFinished();
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    QTextStream(stdout) << "start-up to first paint, " << runs << " runs: median "
                        << QString::number(milliseconds[milliseconds.size() / 2], 'f', 1) << " ms (min "
                        << QString::number(milliseconds.front(), 'f', 1) << ", max "
                        << QString::number(milliseconds.back(), 'f', 1) << ")\n";
    return 0;
}
