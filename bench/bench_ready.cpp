// Start-up, memory and typing of the editor beside the floor of a bare Qt window, in one run.
// Run by hand:  bench/bench_ready [runs] [--xvfb] [--jsp] [--bytes N] [--peers] [FILE]
// Each run starts a fresh child that opens FILE (default: a Java source of N bytes, 30 KB
// unless given, that it writes; with --jsp a JSP page instead): the editor as main() starts
// it, and bench_floor. Reported per program, as medians:
//   ready    process start to the first paint of the window with the file open (ms)
//   VmHWM    peak resident memory at that moment (MB)
//   typing   200 keys typed through the event path into the text area, then a save (ms)
// A file over the editor's default size limit is opened with Editor/MaxFileBytes raised.
// With --xvfb the children run on an Xvfb server started here (the real X11 path, GL
// included), otherwise on whatever QT_QPA_PLATFORM and DISPLAY say. With --peers (on an X
// server) each run also starts Korvel's own binary, Geany and Kate where they are installed,
// watched from outside (WindowProbe.h): from start to the window shown with the file and its
// picture drawn, and to the process quiet.

#include "ChildEnvironment.h"
#include "EditorChild.h"
#include "WindowProbe.h"
#include "XvfbServer.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// A JSP page of about that size: markup, attributes, scriptlets and expressions.
QString JspPage(int bytes)
{
    QString text = QStringLiteral("<%@ page contentType=\"text/html\" %>\n<html>\n<body>\n<table class=\"list\">\n");
    for (int row = 0; text.size() < bytes - 40; ++row)
        text += QStringLiteral("<tr id=\"row%1\"><td>&nbsp;Item %1</td>\n<% int total%1 = %1 * 7; %>\n"
                               "<td class=\"value\"><%= total%1 %></td></tr>\n")
                    .arg(row);
    return text + QStringLiteral("</table>\n</body>\n</html>\n");
}

constexpr int DefaultSizeLimit = 32000;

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
    if (argc == 3 && std::strcmp(argv[1], "--watch-window") == 0)
        return bench::WatchWindow(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return bench::EditorChild(argc, argv, [](frmPad *document) {
            // Ready when the document's text has been painted, as the floor's is.
            bench::TypeAndSave(document->Text1(), [document] { document->Save(); });
        });

    QCoreApplication application(argc, argv);
    int runs = 6;
    bool xvfb = false;
    bool jsp = false;
    bool peers = false;
    int bytes = 30 * 1024;
    QString source;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString &argument = arguments.at(index);
        if (argument == QLatin1String("--xvfb"))
            xvfb = true;
        else if (argument == QLatin1String("--jsp"))
            jsp = true;
        else if (argument == QLatin1String("--peers"))
            peers = true;
        else if (argument == QLatin1String("--bytes") && index + 1 < arguments.size())
            bytes = arguments.at(++index).toInt();
        else if (argument.toInt() > 0)
            runs = argument.toInt();
        else
            source = argument;
    }

    QTemporaryDir folder;
    QProcessEnvironment environment = bench::ChildEnvironment(folder);
    bench::XvfbServer server;
    if (xvfb && !server.Start(environment))
        return 1;

    QString sample = folder.filePath(jsp ? QStringLiteral("Sample.jsp") : QStringLiteral("Sample.java"));
    QFile file(sample);
    file.open(QIODevice::WriteOnly);
    if (source.isEmpty()) {
        file.write((jsp ? JspPage(bytes) : bench::JavaSource(bytes)).toUtf8());
    } else {
        QFile given(source);
        given.open(QIODevice::ReadOnly);
        file.write(given.readAll());
    }
    file.close();
    const QByteArray original = [&] { QFile f(sample); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    const auto restore = [&] { QFile f(sample); f.open(QIODevice::WriteOnly); f.write(original); };

    // The editor's settings for each run: none, or the size limit raised for a large file.
    const bool large = QFileInfo(sample).size() > DefaultSizeLimit;
    const auto freshSettings = [&](const QString &path) {
        QFile::remove(path);
        if (large) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile settings(path);
            settings.open(QIODevice::WriteOnly);
            settings.write("[Editor]\nMaxFileBytes=0\n");
        }
    };

    // The peers, watched from outside; Korvel's binary among them, started as a user would.
    struct Peer {
        QString name;
        QString program;
        QStringList arguments;
    };
    std::vector<Peer> others;
    if (peers) {
        const QString korvel = QCoreApplication::applicationDirPath() + QStringLiteral("/../korvel");
        others.push_back({QStringLiteral("Korvel binary"), korvel, {sample}});
        if (const QString geany = bench::Installed(QStringLiteral("geany")); !geany.isEmpty())
            others.push_back({QStringLiteral("Geany"),
                              geany,
                              {QStringLiteral("--new-instance"), QStringLiteral("--no-session"), sample}});
        if (const QString kate = bench::Installed(QStringLiteral("kate")); !kate.isEmpty())
            others.push_back({QStringLiteral("Kate"), kate, {QStringLiteral("--new"), sample}});
    }
    std::vector<std::vector<double>> peerPainted(others.size()), peerQuiet(others.size());
    const QString korvelSettings = folder.filePath(QStringLiteral("home/config/Korvel/Korvel.ini"));

    const QString floor = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_floor");
    std::vector<double> ready[2], memory[2], typing[2];
    for (int index = 0; index < runs; ++index) {
        for (std::size_t peer = 0; peer < others.size(); ++peer) {
            restore();
            freshSettings(korvelSettings);
            const std::optional<bench::ExternalStart> start = bench::ExternalReady(
                others[peer].program, others[peer].arguments, environment, QFileInfo(sample).fileName());
            if (!start) {
                std::fprintf(stderr, "run %d of %s showed no window\n", index + 1, qPrintable(others[peer].name));
                return 1;
            }
            peerPainted[peer].push_back(start->painted);
            peerQuiet[peer].push_back(start->quiet);
        }
        for (int program = 0; program < 2; ++program) {
            restore();
            freshSettings(folder.filePath(QStringLiteral("Korvel.ini")));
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
    if (!others.empty()) {
        out << "watched from outside: painted (window shown, its picture then still for " << bench::StillMilliseconds
            << " ms) and quiet (no processor time for " << bench::QuietMilliseconds << " ms)\n";
        out << QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(QString(), -14)
                   .arg(QStringLiteral("painted ms"), 11)
                   .arg(QStringLiteral("x Korvel"), 9)
                   .arg(QStringLiteral("quiet ms"), 10)
                   .arg(QStringLiteral("x Korvel"), 9);
        for (std::size_t peer = 0; peer < others.size(); ++peer) {
            const double painted = Median(peerPainted[peer]);
            const double quiet = Median(peerQuiet[peer]);
            out << QStringLiteral("%1 %2 %3 %4 %5\n")
                       .arg(others[peer].name, -14)
                       .arg(painted, 11, 'f', 1)
                       .arg(painted / Median(peerPainted[0]), 9, 'f', 2)
                       .arg(quiet, 10, 'f', 1)
                       .arg(quiet / Median(peerQuiet[0]), 9, 'f', 2);
        }
    }
    return 0;
}
