// Cost of the console runner: a child writes 10 MB; the time to read it all with a bare
// QProcess, against the time to run it through DOSOutputs into a shown Debug Window (which
// keeps the first MiB), and how often the window repainted meanwhile. Median of the runs.
// Run with QT_QPA_PLATFORM=offscreen: bench/bench_runner [runs]

#include "settings/SettingsStore.h"
#include "javatools/DOSOutputs.h"
#include "javatools/frmCompile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr qint64 OutputBytes = 10 * 1024 * 1024;

// 10 MB of compiler-like lines, written once; the child is "cat" of it.
QString WriteOutputFile(const QTemporaryDir &folder)
{
    const QByteArray line = "src/com/example/Foo.java:12: error: cannot find symbol  symbol: variable total\n";
    QByteArray bytes;
    bytes.reserve(OutputBytes + line.size());
    while (bytes.size() < OutputBytes)
        bytes += line;
    bytes.truncate(OutputBytes);
    const QString path = folder.filePath(QStringLiteral("output.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

double BareProcessMilliseconds(const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    QByteArray read;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, [&] { read += process.readAllStandardOutput(); });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("cat"), {path});
    loop.exec();
    read += process.readAllStandardOutput();
    const double elapsed = clock.nsecsElapsed() / 1e6;
    if (read.size() != OutputBytes)
        std::fprintf(stderr, "bare QProcess read %lld bytes\n", static_cast<long long>(read.size()));
    return elapsed;
}

// Counts the paints of the Debug Window's text while the command runs.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

double RunnerMilliseconds(const QString &path, int &paints)
{
    frmCompile window;
    window.show();
    PaintCounter counter;
    window.txtOutput()->viewport()->installEventFilter(&counter);
    QCoreApplication::processEvents();
    counter.paints = 0;
    QElapsedTimer clock;
    clock.start();
    DOSOutputs runner;
    runner.SetOutputsLimit(frmCompile::OutputLimit); // as the Debug Window runs javac
    QObject::connect(&runner, &DOSOutputs::ReceiveOutputs, &window, &frmCompile::AppendOutput);
    const QString result = runner.ExecuteCommand(QStringLiteral("cat ") + QuotedArgument(path), false);
    QCoreApplication::processEvents(); // the last pieces into the window
    const double elapsed = clock.nsecsElapsed() / 1e6;
    paints = counter.paints;
    if (result.size() != frmCompile::OutputLimit)
        std::fprintf(stderr, "runner kept %lld characters\n", static_cast<long long>(result.size()));
    return elapsed;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir folder;
    SettingsStore::UseFile(folder.filePath(QStringLiteral("Korvel.ini")));
    const QString path = WriteOutputFile(folder);
    if (path.isEmpty()) {
        std::fprintf(stderr, "could not write the output file\n");
        return 1;
    }
    std::vector<double> bare;
    std::vector<double> runner;
    std::vector<double> paints;
    for (int run = 0; run < runs; ++run) {
        bare.push_back(BareProcessMilliseconds(path));
        int painted = 0;
        runner.push_back(RunnerMilliseconds(path, painted));
        paints.push_back(painted);
    }
    const double bareTime = Median(bare);
    const double runnerTime = Median(runner);
    std::printf("10 MB of output, median of %d runs\n", runs);
    std::printf("  bare QProcess:                 %8.1f ms\n", bareTime);
    std::printf("  DOSOutputs into Debug Window:  %8.1f ms  (%.2fx)\n", runnerTime, runnerTime / bareTime);
    std::printf("  Debug Window repaints meanwhile: %.0f\n", Median(paints));
    return 0;
}
