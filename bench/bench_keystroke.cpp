// One keystroke in a document window, with syntax highlighting on and off, in a small and a
// large Java file, after a "/*" typed near the top has made the rest of the text a comment.
// Run by hand:  bench/bench_keystroke [runs] [--xvfb] [--bytes N]
// Each run starts one fresh child per case, interleaved: the editor as main() starts it opens
// the file, a "/*" is typed on its third line (the class's) and the colouring left over is
// let finish,
// then 200 letters are typed, 20 at the end of each line from the fifth on, each timed from the key to the repainted
// window (the key's own work, the events it posts and the paint): as the processor time of
// the program's thread, and as time on the clock, which also holds the waits for the X
// server. Reported: the median key of each case (µs), as the median over the runs, and the
// ratios the goals are set in, of processor time. A bare QPlainTextEdit in a window of the
// same size, typed into the same way, is the floor.

#include "ChildEnvironment.h"
#include "EditorChild.h"
#include "XvfbServer.h"
#include "document/SyntaxHighlighter.h"
#include "editor/CodeTextArea.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

constexpr int Keys = 200;
constexpr int LettersPerLine = 20;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double ThreadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

void Settle(const QPlainTextEdit *area)
{
    QCoreApplication::processEvents();
    const auto *code = qobject_cast<const CodeTextArea *>(area);
    while (code != nullptr && code->Highlighter()->Pending())
        QCoreApplication::processEvents();
}

void Type(QPlainTextEdit *area)
{
    QTextCursor cursor(area->document()->findBlockByNumber(2));
    area->setTextCursor(cursor);
    QTest::keyClicks(area, QStringLiteral("/*"));
    Settle(area);
    std::vector<double> processor, wall;
    for (int key = 0; key < Keys; ++key) {
        // A line of its own for every 20 letters, so that no line outgrows the window.
        if (key % LettersPerLine == 0) {
            cursor = QTextCursor(area->document()->findBlockByNumber(4 + key / LettersPerLine));
            cursor.movePosition(QTextCursor::EndOfBlock);
            area->setTextCursor(cursor);
            Settle(area);
        }
        QElapsedTimer clock;
        clock.start();
        const double start = ThreadMicroseconds();
        QTest::keyClick(area, char('a' + key % 26));
        QCoreApplication::processEvents();
        processor.push_back(ThreadMicroseconds() - start);
        wall.push_back(clock.nsecsElapsed() / 1e3);
    }
    std::printf("key %.1f %.1f\n", Median(processor), Median(wall));
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

// The floor: a bare text area in a window of the same size, typed into the same way.
int FloorChild(int argc, char **argv)
{
    QApplication application(argc, argv);
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    QPlainTextEdit area;
    area.setLineWrapMode(QPlainTextEdit::NoWrap);
    area.setPlainText(QString::fromUtf8(file.readAll()));
    area.resize(720, 530); // the document window's text area in the editor's first window
    bench::FirstPaint watcher([&area] { Type(&area); });
    area.viewport()->installEventFilter(&watcher);
    area.show();
    area.setFocus();
    return QApplication::exec();
}

struct Case {
    QString name;
    int bytes;
    bool highlighting;
    bool floor = false;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return bench::EditorChild(argc, argv, [](frmPad *document) { Type(document->Text1()); });
    if (argc == 3 && std::strcmp(argv[1], "--floor") == 0)
        return FloorChild(argc, argv);

    QCoreApplication application(argc, argv);
    int runs = 5;
    bool xvfb = false;
    int large = 32 * 1024;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        if (arguments.at(index) == QLatin1String("--xvfb"))
            xvfb = true;
        else if (arguments.at(index) == QLatin1String("--bytes") && index + 1 < arguments.size())
            large = arguments.at(++index).toInt();
        else if (arguments.at(index).toInt() > 0)
            runs = arguments.at(index).toInt();
    }

    QTemporaryDir folder;
    QProcessEnvironment environment = bench::ChildEnvironment(folder);
    bench::XvfbServer server;
    if (xvfb && !server.Start(environment))
        return 1;

    const std::vector<Case> cases{
        {QStringLiteral("1 KB, off"), 1024, false},
        {QStringLiteral("1 KB, on"), 1024, true},
        {QStringLiteral("%1 KB, off").arg(large / 1024), large, false},
        {QStringLiteral("%1 KB, on").arg(large / 1024), large, true},
        {QStringLiteral("%1 KB, bare area").arg(large / 1024), large, false, true},
    };
    std::vector<std::vector<double>> keys(cases.size()), clocks(cases.size());
    const QString settings = folder.filePath(QStringLiteral("Korvel.ini"));
    for (int run = 0; run < runs; ++run) {
        for (std::size_t index = 0; index < cases.size(); ++index) {
            const Case &each = cases[index];
            const QString path = folder.filePath(QStringLiteral("Sample%1.java").arg(each.bytes));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(bench::JavaSource(each.bytes).toUtf8());
            file.close();
            QFile store(settings);
            store.open(QIODevice::WriteOnly);
            store.write(QByteArray("[Editor]\nMaxFileBytes=0\nSyntaxHighlighting=")
                        + (each.highlighting ? "True" : "False") + "\n");
            store.close();

            QProcess child;
            child.setProcessEnvironment(environment);
            child.start(QCoreApplication::applicationFilePath(),
                        each.floor ? QStringList{QStringLiteral("--floor"), path}
                                   : QStringList{QStringLiteral("--child"), settings, path});
            child.waitForFinished(120000);
            const QByteArray output = child.readAllStandardOutput();
            const qsizetype at = output.indexOf("key ");
            if (at < 0) {
                std::fprintf(stderr, "run %d of %s reported nothing\n", run + 1, qPrintable(each.name));
                return 1;
            }
            const QList<QByteArray> figures = output.mid(at + 4).trimmed().split(' ');
            keys[index].push_back(figures.value(0).toDouble());
            clocks[index].push_back(figures.value(1).toDouble());
        }
    }

    QTextStream out(stdout);
    out << "platform: "
        << (xvfb ? "Xvfb (xcb)" : environment.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("default")))
        << ", median key of 200, median of " << runs << " runs\n";
    std::vector<double> medians;
    out << QStringLiteral("%1 %2 %3\n")
               .arg(QString(), -16)
               .arg(QStringLiteral("processor us"), 14)
               .arg(QStringLiteral("clock us"), 10);
    for (std::size_t index = 0; index < cases.size(); ++index) {
        medians.push_back(Median(keys[index]));
        out << QStringLiteral("%1 %2 %3\n")
                   .arg(cases[index].name, -16)
                   .arg(medians.back(), 14, 'f', 1)
                   .arg(Median(clocks[index]), 10, 'f', 1);
    }
    out << QStringLiteral("on / off, small  %1\n").arg(medians[1] / medians[0], 10, 'f', 2);
    out << QStringLiteral("on / off, large  %1\n").arg(medians[3] / medians[2], 10, 'f', 2);
    out << QStringLiteral("large / small, on %1\n").arg(medians[3] / medians[1], 9, 'f', 2);
    return 0;
}
