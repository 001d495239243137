// Start-up, memory and typing of the editor beside the floor of a bare Qt window, in one run.
// Run by hand:  bench/bench_ready [runs] [--xvfb] [FILE]
// Each run starts a fresh child that opens FILE (default: a 30 KB Java source it writes):
// the editor as main() starts it, and bench_floor. Reported per program, as medians:
//   ready    process start to the first paint of the window with the file open (ms)
//   VmHWM    peak resident memory at that moment (MB)
//   typing   200 keys typed through the event path into the text area, then a save (ms)
// With --xvfb the children run on an Xvfb server started here (the real X11 path, GL
// included), otherwise on whatever QT_QPA_PLATFORM and DISPLAY say.

#include "ReadyReport.h"
#include "frame/Application.h"
#include "settings/SettingsStore.h"
#include "app/frmMain.h"
#include "editor/OpenDocuments.h"
#include "editor/frmPad.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

int EditorChild(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvel"));
    SettingsStore::UseFile(QString::fromLocal8Bit(argv[2]));
    const QString path = QString::fromLocal8Bit(argv[3]);
    frmMain window;
    window.Load({path});
    frmPad *document = Application::Current().Documents().WithFile(path);
    if (document == nullptr)
        return 3;
    // Ready when the document's text has been painted, as the floor's is.
    bench::FirstPaint watcher([document] { bench::TypeAndSave(document->Text1(), [document] { document->Save(); }); });
    document->Text1()->viewport()->installEventFilter(&watcher);
    window.show();
    return QApplication::exec();
}

QString JavaSource(int bytes)
{
    QString text = QStringLiteral("package com.example;\n\npublic class Sample {\n");
    for (int method = 0; text.size() < bytes - 40; ++method)
        text += QStringLiteral("    public int method%1(int value) {\n        return value * %1 + 7;\n    }\n\n").arg(method);
    return text + QStringLiteral("}\n");
}

struct Run {
    double ready = 0;
    double megabytes = 0;
    double typing = 0;
};

// One child from start to exit; false when it reported nothing sensible.
bool Measure(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment, Run &run)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    child.start(program, arguments);
    if (!child.waitForReadyRead(30000))
        return false;
    run.ready = clock.nsecsElapsed() / 1e6;
    QByteArray output = child.readAll();
    while (!output.contains("typed") && child.waitForReadyRead(30000))
        output += child.readAll();
    child.waitForFinished(30000);
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("ready "))
            run.megabytes = line.mid(6).toLong() / 1024.0;
        if (line.startsWith("typed "))
            run.typing = line.mid(6).toDouble();
    }
    return run.megabytes > 0 && run.typing > 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return EditorChild(argc, argv);

    QCoreApplication application(argc, argv);
    int runs = 6;
    bool xvfb = false;
    QString source;
    for (const QString &argument : QCoreApplication::arguments().mid(1)) {
        if (argument == QLatin1String("--xvfb"))
            xvfb = true;
        else if (argument.toInt() > 0)
            runs = argument.toInt();
        else
            source = argument;
    }

    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), folder.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath(QStringLiteral("home/config")));
    QDir().mkpath(folder.filePath(QStringLiteral("home/config")));
    QProcess server;
    if (xvfb) {
        const QString display = QStringLiteral(":%1").arg(90 + QCoreApplication::applicationPid() % 100);
        server.start(QStringLiteral("Xvfb"), {display, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server.waitForStarted(5000)) {
            std::fprintf(stderr, "Xvfb did not start\n");
            return 1;
        }
        QThread::msleep(500); // Xvfb gives no readiness signal; half a second is ample
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }

    QString sample = folder.filePath(QStringLiteral("Sample.java"));
    QFile file(sample);
    file.open(QIODevice::WriteOnly);
    if (source.isEmpty()) {
        file.write(JavaSource(30 * 1024).toUtf8());
    } else {
        QFile given(source);
        given.open(QIODevice::ReadOnly);
        file.write(given.readAll());
    }
    file.close();
    const QByteArray original = [&] { QFile f(sample); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    const auto restore = [&] { QFile f(sample); f.open(QIODevice::WriteOnly); f.write(original); };

    const QString floor = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_floor");
    std::vector<double> ready[2], memory[2], typing[2];
    for (int index = 0; index < runs; ++index) {
        for (int program = 0; program < 2; ++program) {
            restore();
            QFile::remove(folder.filePath(QStringLiteral("Korvel.ini")));
            Run run;
            const bool measured = program == 0
                ? Measure(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), folder.filePath(QStringLiteral("Korvel.ini")), sample}, environment, run)
                : Measure(floor, {sample}, environment, run);
            if (!measured) {
                std::fprintf(stderr, "run %d of %s reported nothing\n", index + 1, program == 0 ? "Korvel" : "the floor");
                return 1;
            }
            ready[program].push_back(run.ready);
            memory[program].push_back(run.megabytes);
            typing[program].push_back(run.typing);
        }
    }
    if (xvfb) {
        server.terminate();
        server.waitForFinished(3000);
    }

    QTextStream out(stdout);
    out << "platform: " << (xvfb ? "Xvfb (xcb)" : environment.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("default")))
        << ", " << QFileInfo(sample).size() << " byte file, median of " << runs << " runs\n";
    out << QStringLiteral("%1 %2 %3 %4\n").arg(QString(), -14).arg(QStringLiteral("Korvel"), 10).arg(QStringLiteral("floor"), 10).arg(QStringLiteral("ratio"), 8);
    const auto row = [&out](const char *name, const std::vector<double> *values) {
        const double korvel = Median(values[0]);
        const double bare = Median(values[1]);
        out << QStringLiteral("%1 %2 %3 %4\n").arg(QLatin1String(name), -14).arg(korvel, 10, 'f', 1).arg(bare, 10, 'f', 1).arg(bare > 0 ? korvel / bare : 0, 8, 'f', 2);
    };
    row("ready ms", ready);
    row("VmHWM MB", memory);
    row("typing+save ms", typing);
    return 0;
}
