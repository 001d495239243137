#include "platform/InstanceChannel.h"
#include "platform/PathEncoding.h"
#include "settings/RecentFiles.h"
#include "settings/SettingsStore.h"
#include "support/ExternalTool.h"
#include "support/RawFiles.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

bool Xdotool(const QStringList &arguments, QString *output = nullptr)
{
    const ToolRun run = RunTool(QStringLiteral("xdotool"), arguments, QString());
    if (output)
        *output = run.output;
    return run.ok;
}

// A start of the real program with these very bytes as its arguments (QProcess would pass
// them as UTF-8), in folder; its process id, 0 when it did not start.
pid_t Spawn(const QList<QByteArray> &arguments, const QByteArray &folder)
{
    const QByteArray program = QFile::encodeName(qEnvironmentVariable("KORVEL_BINARY"));
    std::vector<char *> argv{const_cast<char *>(program.constData())};
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    pid_t child = 0;
    const int result = posix_spawn(&child, program.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return result == 0 ? child : 0;
}

// The exit code of child once it has ended (left to Stop to collect), -1 while it runs.
int ExitCode(pid_t child)
{
    siginfo_t info{};
    if (::waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != child)
        return -1;
    return info.si_code == CLD_EXITED ? info.si_status : 128 + info.si_status;
}

void Stop(pid_t child)
{
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

// Types text at the caret of the editor child's active document, then Ctrl+S.
bool TypeAndSave(pid_t child, const QString &text)
{
    QString window;
    if (!Xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--pid"), QString::number(child), QStringLiteral("--name"), QStringLiteral("Korvel")},
                 &window))
        return false;
    const QString id = window.split(QLatin1Char('\n')).constFirst();
    return Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id})
        && Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text})
        && Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
}

} // namespace

// Real starts of the program on file names whose bytes are not UTF-8, in a folder whose name
// is not UTF-8 either, typed into and saved on this test's own X server. Beside each file lies
// the name Qt would make of it, holding other text.
class tst_RawFileNamesX11 : public QObject {
    Q_OBJECT

    TestEnvironment environment;
    QByteArray folder;

    QStringList RecentFiles() const
    {
        SettingsStore::UseFile(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Korvel/Korvel.ini"));
        return RecentFileEntries();
    }

    QByteArray In(const QByteArray &name) const { return folder + name; }

    // Writes name and its look-alike in folder.
    void WritePair(const QByteArray &name, const QByteArray &lookalike)
    {
        QVERIFY(WriteBytes(In(name), "class Raw {}\n"));
        QVERIFY(WriteBytes(In(lookalike), "class Lookalike {}\n"));
    }

private Q_SLOTS:
    void initTestCase();
    void name_on_the_command_line_opens_and_saves_byte_for_byte();
    void name_handed_over_opens_and_saves_byte_for_byte();
};

void tst_RawFileNamesX11::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on an X server");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is needed");
    QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("us")});
    folder = modAPI::EncodeFileName(environment.Folder()) + "d\xe9p\xf4t/";
    QVERIFY(::mkdir(folder.constData(), 0700) == 0);
}

void tst_RawFileNamesX11::name_on_the_command_line_opens_and_saves_byte_for_byte()
{
    WritePair("caf\xff.java", "caf\xef\xbf\xbd.java");
    // Named relative to a working folder that is not UTF-8 either.
    const pid_t editor = Spawn({"caf\xff.java"}, folder);
    QVERIFY(editor != 0);
    const auto stop = qScopeGuard([editor] { Stop(editor); });
    QTRY_COMPARE_WITH_TIMEOUT(RecentFiles().value(0), modAPI::DecodeFileName(In("caf\xff.java")), 30000);
    QVERIFY(TypeAndSave(editor, QStringLiteral("public ")));
    QTRY_COMPARE_WITH_TIMEOUT(ReadBytes(In("caf\xff.java")), QByteArray("public class Raw {}\n"), 20000);
    QCOMPARE(ReadBytes(In("caf\xef\xbf\xbd.java")), QByteArray("class Lookalike {}\n"));
}

void tst_RawFileNamesX11::name_handed_over_opens_and_saves_byte_for_byte()
{
    WritePair("th\xe9.java", "th\xef\xbf\xbd.java");
    const pid_t editor = Spawn({}, folder);
    QVERIFY(editor != 0);
    const auto stop = qScopeGuard([editor] { Stop(editor); });
    // Answering, unlike the socket a killed editor left: a null request is refused.
    QTRY_VERIFY_WITH_TIMEOUT(SendToRunningInstance({QString()}).has_value(), 30000);

    const pid_t second = Spawn({In("th\xe9.java")}, "/");
    QVERIFY(second != 0);
    const auto collect = qScopeGuard([second] { Stop(second); });
    QTRY_VERIFY_WITH_TIMEOUT(ExitCode(second) >= 0, 30000);
    QCOMPARE(ExitCode(second), 0);
    QTRY_COMPARE_WITH_TIMEOUT(RecentFiles().value(0), modAPI::DecodeFileName(In("th\xe9.java")), 30000);
    QVERIFY(TypeAndSave(editor, QStringLiteral("public ")));
    QTRY_COMPARE_WITH_TIMEOUT(ReadBytes(In("th\xe9.java")), QByteArray("public class Raw {}\n"), 20000);
    QCOMPARE(ReadBytes(In("th\xef\xbf\xbd.java")), QByteArray("class Lookalike {}\n"));
}

QTEST_MAIN(tst_RawFileNamesX11)
#include "tst_RawFileNamesX11.moc"
