#include "platform/InstanceChannel.h"
#include "settings/RecentFiles.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtEndian>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// A running editor and later starts of the program, as separate processes.
class tst_SingleInstance : public QObject {
    Q_OBJECT

    TestEnvironment environment;
    QProcess editor;

    QString RuntimeFolder() const { return environment.Folder() + QStringLiteral("runtime"); }
    QString SettingsFile() const { return environment.Folder() + QStringLiteral("config/Korvel/Korvel.ini"); }

    QStringList RecentFiles() const
    {
        SettingsStore::UseFile(SettingsFile());
        return RecentFileEntries();
    }

    QString SocketPath() const { return RuntimeFolder() + QStringLiteral("/korvel/instance"); }

    // A connection of our own to the running editor's channel; -1 when refused.
    int ConnectToEditor() const
    {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(SocketPath());
        std::memcpy(address.sun_path, path.constData(), path.size());
        if (socket >= 0 && ::connect(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
            return socket;
        ::close(socket);
        return -1;
    }

    // Starts the program again as a user would, from folder, naming paths.
    int StartAgain(const QString &folder, const QStringList &paths)
    {
        QProcess second;
        second.setWorkingDirectory(folder);
        second.start(QString::fromLocal8Bit(qgetenv("KORVEL_BINARY")), paths);
        if (!second.waitForFinished(30000))
            return -1;
        return second.exitCode();
    }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void second_start_hands_its_file_to_the_running_editor();
    void relative_path_is_made_absolute_first();
    void several_files_are_handed_over_together_in_order();
    void request_declared_too_long_ends_the_connection_at_once();
    void sender_that_takes_no_answers_is_cut_off();
    void channel_is_the_users_alone();
    void requests_are_accepted_by_the_exact_rule_data();
    void requests_are_accepted_by_the_exact_rule();
};

void tst_SingleInstance::initTestCase()
{
    QVERIFY(QDir().mkpath(RuntimeFolder()));
    QFile::setPermissions(RuntimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(RuntimeFolder()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(environment.Folder() + QStringLiteral("config")));
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    editor.start(QString::fromLocal8Bit(qgetenv("KORVEL_BINARY")), QStringList());
    QVERIFY(editor.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(RuntimeFolder() + QStringLiteral("/korvel/instance")), 30000);
}

void tst_SingleInstance::cleanupTestCase()
{
    editor.kill();
    editor.waitForFinished();
}

void tst_SingleInstance::second_start_hands_its_file_to_the_running_editor()
{
    const QString path = environment.WriteFile(QStringLiteral("Hello.java"), "public class Hello {}\n");
    QCOMPARE(StartAgain(environment.Folder(), {path}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(RecentFiles().value(0), path, 10000);
    QCOMPARE(editor.state(), QProcess::Running);
}

void tst_SingleInstance::relative_path_is_made_absolute_first()
{
    const QString path = environment.WriteFile(QStringLiteral("web/my page.html"), "<p>hi</p>\n");
    QCOMPARE(StartAgain(environment.Folder() + QStringLiteral("web"), {QStringLiteral("my page.html")}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(RecentFiles().value(0), path, 10000);
}

// As a file manager starts the program ("korvel %F") with two files.
void tst_SingleInstance::several_files_are_handed_over_together_in_order()
{
    const QString page = environment.WriteFile(QStringLiteral("site/a.html"), "<p>a</p>\n");
    const QString jsp = environment.WriteFile(QStringLiteral("site/b.jsp"), "<p>b</p>\n");
    QCOMPARE(
        StartAgain(environment.Folder() + QStringLiteral("site"), {QStringLiteral("a.html"), QStringLiteral("b.jsp")}),
        0);
    QTRY_COMPARE_WITH_TIMEOUT(RecentFiles().mid(0, 2), QStringList({jsp, page}), 10000);
}

// A sender that declares a string of nearly 4 GiB and streams it: the editor must not hold
// or scan what it sends, only cut it off.
void tst_SingleInstance::request_declared_too_long_ends_the_connection_at_once()
{
    const int socket = ConnectToEditor();
    QVERIFY(socket >= 0);
    const auto closeSocket = qScopeGuard([socket] { ::close(socket); });
    char header[4];
    qToBigEndian<quint32>(0xFFFFFFF0u, header);
    QCOMPARE(::send(socket, header, sizeof header, MSG_NOSIGNAL), ssize_t(sizeof header));

    // Keeps sending until the editor closes its end; it must do so long before 64 MiB.
    ::fcntl(socket, F_SETFL, O_NONBLOCK);
    const QByteArray chunk(64 * 1024, 'a');
    qint64 sent = 0;
    bool closed = false;
    QElapsedTimer clock;
    clock.start();
    while (!closed && sent < 64 * 1024 * 1024 && clock.elapsed() < 20000) {
        const ssize_t count = ::send(socket, chunk.constData(), chunk.size(), MSG_NOSIGNAL);
        if (count > 0)
            sent += count;
        else if (errno == EPIPE || errno == ECONNRESET)
            closed = true;
        else
            QTest::qWait(5);
    }
    QVERIFY2(closed, qPrintable(QStringLiteral("still connected after %1 bytes").arg(sent)));
    QVERIFY(sent < 8 * 1024 * 1024);
    // The editor goes on answering others.
    QCOMPARE(SendToRunningInstance({QStringLiteral("Open(/tmp/x)")}), std::optional<QList<bool>>(QList<bool>{false}));
}

// Requests sent without ever reading an answer: once the answers fill the connection, the
// editor ends it rather than wait, and goes on answering others.
void tst_SingleInstance::sender_that_takes_no_answers_is_cut_off()
{
    const int socket = ConnectToEditor();
    QVERIFY(socket >= 0);
    const auto closeSocket = qScopeGuard([socket] { ::close(socket); });
    ::fcntl(socket, F_SETFL, O_NONBLOCK);
    QByteArray requests;
    for (int count = 0; count < 1000; ++count)
        requests += InstanceChannel::Encode(QStringLiteral("Open(/tmp/x)"));
    bool closed = false;
    QElapsedTimer clock;
    clock.start();
    while (!closed && clock.elapsed() < 20000) {
        if (::send(socket, requests.constData(), requests.size(), MSG_NOSIGNAL) < 0) {
            closed = errno == EPIPE || errno == ECONNRESET;
            QTest::qWait(5);
        }
    }
    QVERIFY(closed);
    QCOMPARE(SendToRunningInstance({QStringLiteral("Open(/tmp/x)")}), std::optional<QList<bool>>(QList<bool>{false}));
}

void tst_SingleInstance::channel_is_the_users_alone()
{
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                    | QFile::WriteOther | QFile::ExeOther;
    QVERIFY(QFile::exists(SocketPath()));
    QCOMPARE(QFile::permissions(SocketPath()) & others, QFile::Permissions());
}

void tst_SingleInstance::requests_are_accepted_by_the_exact_rule_data()
{
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QList<bool>>("accepted");
    QTest::newRow("capital_open_refused") << QStringList{"Open(/tmp/a.java)"} << QList<bool>{false};
    QTest::newRow("without_parentheses_refused") << QStringList{"open /tmp/a.java"} << QList<bool>{false};
    QTest::newRow("without_closing_parenthesis_refused") << QStringList{"open(/tmp/a.java"} << QList<bool>{false};
    QTest::newRow("other_command_refused") << QStringList{"close(/tmp/a.java)"} << QList<bool>{false};
    QTest::newRow("null_string_refused") << QStringList{QString()} << QList<bool>{false};
    QTest::newRow("each_of_several_answered_in_order")
        << QStringList{"close(/tmp/a)", "Open(/tmp/b)", "open(/tmp/c"} << QList<bool>{false, false, false};
    // Accepted last: the paths then show the opener's error in the running editor.
    QTest::newRow("empty_path_accepted") << QStringList{"open()"} << QList<bool>{true};
    QTest::newRow("longest_path_accepted")
        << QStringList{"open(/" + QString(4095, QLatin1Char('a')) + ")"} << QList<bool>{true};
}

void tst_SingleInstance::requests_are_accepted_by_the_exact_rule()
{
    QFETCH(QStringList, requests);
    QFETCH(QList<bool>, accepted);
    QCOMPARE(SendToRunningInstance(requests), std::optional<QList<bool>>(accepted));
}

QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_SingleInstance.moc"
