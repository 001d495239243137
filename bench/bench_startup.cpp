// Start-up time: from starting the process to the main window shown and painted, offscreen,
// with a Java file named on the command line.
// Run by hand: QT_QPA_PLATFORM=offscreen bench/bench_startup [runs]
// Each run is a fresh child process that starts the editor the way main() does and reports
// once the first paint of the main window has been done, and whether Qt WebEngine was loaded
// by then; the parent times it.

#include "settings/SettingsStore.h"
#include "app/frmMain.h"
#include "frame/Application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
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
                QFile maps(QStringLiteral("/proc/self/maps"));
                const bool engine = maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
                std::puts(engine ? "painted with web engine" : "painted");
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
            watched->removeEventFilter(this);
        }
        return false;
    }
};

int Child(int argc, char **argv, const char *settingsPath, const char *javaFile)
{
    QApplication application(argc, argv);
    SettingsStore::UseFile(QString::fromLocal8Bit(settingsPath));
    Application program; // outlives the window, which registers in it
    frmMain window;
    FirstPaint watcher;
    window.installEventFilter(&watcher);
    window.Load({QString::fromLocal8Bit(javaFile)});
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return Child(argc, argv, argv[2], argv[3]);

    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QTemporaryDir folder;
    const QString javaFile = folder.filePath(QStringLiteral("Clock.java"));
    QFile java(javaFile);
    java.open(QIODevice::WriteOnly);
    java.write("public class Clock {\n    public static void main(String[] args) {\n    }\n}\n");
    java.close();
    std::vector<double> milliseconds;
    int withEngine = 0;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        QElapsedTimer clock;
        clock.start();
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), folder.filePath(QStringLiteral("Korvel.ini")), javaFile});
        const QByteArray report = child.waitForReadyRead(30000) ? child.readAll() : QByteArray();
        if (!report.startsWith("painted")) {
            std::fprintf(stderr, "run %d: no paint reported\n", run + 1);
            return 1;
        }
        withEngine += report.contains("web engine") ? 1 : 0;
        milliseconds.push_back(clock.nsecsElapsed() / 1e6);
        child.waitForFinished();
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    QTextStream(stdout) << "start-up to first paint, " << runs << " runs: median "
                        << QString::number(milliseconds[milliseconds.size() / 2], 'f', 1) << " ms (min "
                        << QString::number(milliseconds.front(), 'f', 1) << ", max "
                        << QString::number(milliseconds.back(), 'f', 1) << "); Qt WebEngine loaded in " << withEngine
                        << " of them\n";
    return 0;
}
