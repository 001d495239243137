// Handing files to a running editor, beside Geany doing the same, in one run.
// Run by hand on an X server:  tools/with-xvfb.sh build/bench/bench_handover [rounds] [--before KORVEL]
// Each round starts a fresh running editor of each program, then hands it 20 files one after
// another, each through a start of the program that exits once the editor has the file
// ("korvel FILE", "geany FILE"). Reported per program, as medians over the rounds:
//   one file   a start that hands one file over, from its start to its exit (ms)
//   20 files   the 20 starts one after another (ms)
// --before names another build of the program (an older one) to measure beside this one.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

constexpr int Files = 20;

struct Program {
    Program(const QString &name, const QString &binary, bool geany = false) : name(name), binary(binary), geany(geany)
    {
    }
    QString name;
    QString binary;
    bool geany;
    std::vector<double> single; // every start of every round
    std::vector<double> total; // one per round
};

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Runs binary with one argument, its output discarded, and waits for its exit: the time taken
// in ms, or -1 when it failed or did not exit within five seconds (it became an editor itself).
double TimedStart(const QByteArray &binary, const QByteArray &argument)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char *arguments[] = {const_cast<char *>(binary.constData()), const_cast<char *>(argument.constData()), nullptr};
    QElapsedTimer clock;
    clock.start();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, binary.constData(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (clock.elapsed() > 5000) {
            ::kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        QThread::usleep(100);
    }
    const double elapsed = clock.nsecsElapsed() / 1e6;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? elapsed : -1;
}

bool Connects(const QString &path)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
    const bool connected = ::connect(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

// Whether the running program of home takes hand-overs yet.
bool Listening(const Program &program, const QString &home)
{
    if (!program.geany)
        return Connects(home + QStringLiteral("/runtime/korvel/instance"));
    const QStringList sockets = QDir(home + QStringLiteral("/config/geany"))
                                    .entryList({QStringLiteral("geany_socket*")}, QDir::System | QDir::Files);
    return !sockets.isEmpty() && Connects(home + QStringLiteral("/config/geany/") + sockets.constFirst());
}

// One round of program: a fresh running editor, then the 20 hand-overs; false on a failure.
bool Round(Program &program, const QString &folder, int round)
{
    const QString home = folder + QStringLiteral("/%1-%2").arg(program.name).arg(round);
    QDir().mkpath(home + QStringLiteral("/config"));
    QDir().mkpath(home + QStringLiteral("/runtime"));
    QFile::setPermissions(home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/config")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home + QStringLiteral("/runtime")));

    QProcess running;
    running.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    running.setStandardOutputFile(QProcess::nullDevice());
    running.start(program.binary, {});
    QElapsedTimer clock;
    clock.start();
    while (!Listening(program, home) && clock.elapsed() < 30000)
        QThread::msleep(20);
    QThread::msleep(1000); // past its start-up, so that the editor is idle as a user's is
    bool ok = Listening(program, home);
    double total = 0;
    const QByteArray binary = QFile::encodeName(program.binary);
    for (int index = 0; ok && index < Files; ++index) {
        const double taken =
            TimedStart(binary, QFile::encodeName(folder + QStringLiteral("/files/File%1.java").arg(index)));
        ok = taken >= 0;
        program.single.push_back(taken);
        total += taken;
    }
    program.total.push_back(total);
    running.kill();
    running.waitForFinished();
    if (!ok)
        std::fprintf(stderr, "%s: a hand-over failed in round %d\n", qPrintable(program.name), round + 1);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    int rounds = 5;
    std::vector<Program> programs{
        {QStringLiteral("Korvel"), QCoreApplication::applicationDirPath() + QStringLiteral("/../korvel")}};
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        if (arguments[index] == QLatin1String("--before") && index + 1 < arguments.size())
            programs.emplace_back(QStringLiteral("before"), arguments[++index]);
        else if (arguments[index].toInt() > 0)
            rounds = arguments[index].toInt();
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_handover needs an X server: tools/with-xvfb.sh %s\n", argv[0]);
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    const QString geany = QStandardPaths::findExecutable(QStringLiteral("geany"));
    if (!geany.isEmpty())
        programs.emplace_back(QStringLiteral("Geany"), geany, true);

    QTemporaryDir folder;
    QDir().mkpath(folder.filePath(QStringLiteral("files")));
    for (int index = 0; index < Files; ++index) {
        QFile file(folder.filePath(QStringLiteral("files/File%1.java").arg(index)));
        file.open(QIODevice::WriteOnly);
        file.write(QStringLiteral("public class File%1 {\n    int value = %1;\n}\n").arg(index).toUtf8());
    }
    // Interleaved: every program once per round, so that a change in the machine's load
    // falls on all of them alike.
    for (int round = 0; round < rounds; ++round) {
        for (Program &program : programs) {
            if (!Round(program, folder.path(), round))
                return 1;
        }
    }

    QTextStream out(stdout);
    out << "Xvfb, " << Files << " files handed over one after another, median of " << rounds << " rounds\n";
    out << QStringLiteral("%1 %2 %3\n")
               .arg(QString(), -8)
               .arg(QStringLiteral("one file ms"), 12)
               .arg(QStringLiteral("20 files ms"), 12);
    for (const Program &program : programs)
        out << QStringLiteral("%1 %2 %3\n")
                   .arg(program.name, -8)
                   .arg(Median(program.single), 12, 'f', 1)
                   .arg(Median(program.total), 12, 'f', 1);
    return 0;
}
