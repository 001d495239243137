#include "frame/Application.h"
#include "app/frmMain.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTextStream>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Child mode: an editor started like the program is, which closes its window at once.
int EditorThatCloses(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvel"));
    Application program;
    frmMain window;
    const bool listening = window.ListenForRequests();
    window.Load({});
    window.show();
    QTimer::singleShot(0, &window, &QWidget::close);
    const int result = QApplication::exec();
    QTextStream(stdout) << "listening=" << (listening ? "true" : "false") << '\n';
    return result;
}

quint64 Inode(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

// Running editors and later starts of the program as separate processes sharing one
// runtime folder, each with its own settings file, so each one's opened files show which
// process opened them.
class tst_InstanceHandOver : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> environment;
    QList<QProcess *> processes;

    QString RuntimeFolder() const { return environment->Folder() + QStringLiteral("runtime"); }
    QString SocketPath() const { return RuntimeFolder() + QStringLiteral("/korvel/instance"); }
    QString ConfigFolder(const QString &name) const { return environment->Folder() + QStringLiteral("config-") + name; }

    QString RecentFile1(const QString &name) const
    {
        return TestEnvironment::RecentFile1In(ConfigFolder(name) + QStringLiteral("/Korvel/Korvel.ini"));
    }

    QProcess *Start(const QString &configName, const QStringList &arguments, const QString &program = QString())
    {
        auto *process = new QProcess(this);
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeFolder());
        variables.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigFolder(configName));
        process->setProcessEnvironment(variables);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(program.isEmpty() ? QString::fromLocal8Bit(qgetenv("KORVEL_BINARY")) : program, arguments);
        processes.append(process);
        return process;
    }

    // Starts the program with a file and waits for it to end; its exit code, -1 if it ran on.
    int HandOver(const QString &configName, const QString &path)
    {
        QProcess *start = Start(configName, {path});
        return start->waitForFinished(30000) ? start->exitCode() : -1;
    }

private Q_SLOTS:
    void init();
    void cleanup();
    void second_start_without_file_leaves_the_first_editors_channel();
    void stale_socket_is_taken_over();
    void dripping_peer_does_not_hold_up_a_start();
    void editor_answering_one_request_per_connection_gets_every_file();
};

void tst_InstanceHandOver::init()
{
    environment = std::make_unique<TestEnvironment>();
    QVERIFY(QDir().mkpath(RuntimeFolder()));
    QFile::setPermissions(RuntimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void tst_InstanceHandOver::cleanup()
{
    for (QProcess *process : std::as_const(processes)) {
        process->kill();
        process->waitForFinished();
        delete process;
    }
    processes.clear();
    environment.reset();
}

void tst_InstanceHandOver::second_start_without_file_leaves_the_first_editors_channel()
{
    Start(QStringLiteral("first"), {});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(SocketPath()), 30000);
    const quint64 socket = Inode(SocketPath());

    // The program started again without a file, seen to have loaded once it has entered
    // the default folder of its settings (it listens before that).
    const QString second = environment->Folder() + QStringLiteral("second-folder");
    QVERIFY(QDir().mkpath(second));
    environment->WriteFile(QStringLiteral("config-second/Korvel/Korvel.ini"),
                           "[Default Directory]\nOther=" + QFile::encodeName(second) + "/\n");
    QProcess *running = Start(QStringLiteral("second"), {});
    QVERIFY(running->waitForStarted());
    const QString workingFolder = QStringLiteral("/proc/%1/cwd").arg(running->processId());
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(workingFolder).symLinkTarget(), second, 30000);
    QCOMPARE(Inode(SocketPath()), socket);

    // Another one that closes normally removes nothing of the first editor's either.
    QProcess *closing = Start(QStringLiteral("closing"), {QStringLiteral("--editor-that-closes")},
                              QCoreApplication::applicationFilePath());
    QVERIFY(closing->waitForFinished(30000));
    QCOMPARE(closing->exitCode(), 0);
    QCOMPARE(closing->readAllStandardOutput(), QByteArray("listening=false\n"));
    QCOMPARE(Inode(SocketPath()), socket);

    const QString path = environment->WriteFile(QStringLiteral("Hello.java"), "public class Hello {}\n");
    QCOMPARE(HandOver(QStringLiteral("third"), path), 0);
    QTRY_COMPARE_WITH_TIMEOUT(RecentFile1(QStringLiteral("first")), path, 10000);
    QCOMPARE(RecentFile1(QStringLiteral("second")), QString());
    QCOMPARE(running->state(), QProcess::Running);
}

void tst_InstanceHandOver::stale_socket_is_taken_over()
{
    // A socket file whose program ended without removing it: bound, never listened on.
    QVERIFY(QDir().mkpath(RuntimeFolder() + QStringLiteral("/korvel")));
    QFile::setPermissions(RuntimeFolder() + QStringLiteral("/korvel"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, QFile::encodeName(SocketPath()).constData(), sizeof address.sun_path - 1);
    QCOMPARE(::bind(stale, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(stale);
    QLocalSocket probe;
    probe.connectToServer(SocketPath());
    QVERIFY(!probe.waitForConnected(1000));

    // The new socket may well get the stale one's inode number back, so wait for it to answer.
    Start(QStringLiteral("first"), {});
    const auto answers = [this] {
        QLocalSocket client;
        client.connectToServer(SocketPath());
        return client.waitForConnected(1000);
    };
    QTRY_VERIFY_WITH_TIMEOUT(answers(), 30000);
    const QString path = environment->WriteFile(QStringLiteral("Stale.java"), "class Stale {}\n");
    QCOMPARE(HandOver(QStringLiteral("second"), path), 0);
    QTRY_COMPARE_WITH_TIMEOUT(RecentFile1(QStringLiteral("first")), path, 10000);
}

void tst_InstanceHandOver::dripping_peer_does_not_hold_up_a_start()
{
    // Something on the channel that answers one byte at a time, for ever.
    QVERIFY(QDir().mkpath(RuntimeFolder() + QStringLiteral("/korvel")));
    QFile::setPermissions(RuntimeFolder() + QStringLiteral("/korvel"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QLocalServer dripping;
    QVERIFY(dripping.listen(SocketPath()));
    connect(&dripping, &QLocalServer::newConnection, this, [&dripping] {
        while (QLocalSocket *peer = dripping.nextPendingConnection()) {
            auto *drip = new QTimer(peer);
            connect(drip, &QTimer::timeout, peer, [peer] { peer->write("x"); });
            drip->start(300);
        }
    });

    const QString path = environment->WriteFile(QStringLiteral("Alone.java"), "class Alone {}\n");
    QProcess *start = Start(QStringLiteral("alone"), {path});
    QVERIFY(start->waitForStarted());
    // Standalone after the hand-over's deadline: the start opens the file itself.
    QTRY_COMPARE_WITH_TIMEOUT(RecentFile1(QStringLiteral("alone")), path, 20000);
    QCOMPARE(start->state(), QProcess::Running);
}

void tst_InstanceHandOver::editor_answering_one_request_per_connection_gets_every_file()
{
    // An editor of an older build: it reads one request, answers it and closes the connection.
    QVERIFY(QDir().mkpath(RuntimeFolder() + QStringLiteral("/korvel")));
    QFile::setPermissions(RuntimeFolder() + QStringLiteral("/korvel"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QLocalServer older;
    QVERIFY(older.listen(SocketPath()));
    QStringList received;
    connect(&older, &QLocalServer::newConnection, this, [&older, &received] {
        while (QLocalSocket *peer = older.nextPendingConnection()) {
            connect(peer, &QLocalSocket::readyRead, peer, [peer, &received] {
                QDataStream in(peer);
                in.startTransaction();
                QString request;
                in >> request;
                if (!in.commitTransaction())
                    return;
                received.append(request);
                peer->write("accepted\n");
                peer->disconnectFromServer();
            });
        }
    });

    const QString page = environment->WriteFile(QStringLiteral("a.html"), "<p>a</p>\n");
    const QString jsp = environment->WriteFile(QStringLiteral("b.jsp"), "<p>b</p>\n");
    QProcess *start = Start(QStringLiteral("older"), {page, jsp});
    QTRY_COMPARE_WITH_TIMEOUT(start->state(), QProcess::NotRunning, 30000);
    QCOMPARE(start->exitCode(), 0);
    QCOMPARE(received, QStringList({QStringLiteral("open(") + page + ')', QStringLiteral("open(") + jsp + ')'}));
}

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--editor-that-closes") == 0)
        return EditorThatCloses(argc, argv);
    QCoreApplication application(argc, argv);
    tst_InstanceHandOver test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_InstanceHandOver.moc"
