#include "app/CommandLine.h"
#include "settings/RecentFiles.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QTest>

namespace {

// Files the command lines below name, in the folder they are read in.
const QStringList Existing = {"Hello.java", "a.html", "b.jsp", "My", "My Page.html"};

} // namespace

class tst_CommandLine : public QObject {
    Q_OBJECT

    TestEnvironment environment;

    QString Folder() const { return environment.Folder() + QStringLiteral("src"); }

    // A start of the real program, in Folder(), with its own settings and runtime folders,
    // so that it becomes an editor of its own.
    QProcess *StartProgram(const QStringList &arguments, const QString &name)
    {
        auto *korvel = new QProcess(this);
        const QString runtime = environment.Folder() + name + QStringLiteral("-runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(QStringLiteral("XDG_CONFIG_HOME"), environment.Folder() + name + QStringLiteral("-config"));
        variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        korvel->setProcessEnvironment(variables);
        korvel->setWorkingDirectory(Folder());
        korvel->start(qEnvironmentVariable("KORVEL_BINARY"), arguments);
        return korvel;
    }

    QStringList RecentFilesOf(const QString &name) const
    {
        SettingsStore::UseFile(environment.Folder() + name + QStringLiteral("-config/Korvel/Korvel.ini"));
        return RecentFileEntries();
    }

    static void Stop(QProcess *korvel)
    {
        korvel->kill();
        korvel->waitForFinished();
        delete korvel;
    }

private slots:
    void initTestCase();
    void readsArguments_data();
    void readsArguments();
    void helpAndVersionExitWithoutWindow_data();
    void helpAndVersionExitWithoutWindow();
    void name_after_double_dash_is_never_a_toolkit_option();
    void toolkit_option_before_double_dash_is_named();
};

void tst_CommandLine::initTestCase()
{
    for (const QString &name : Existing)
        environment.WriteFile(QStringLiteral("src/") + name, "x\n");
}

void tst_CommandLine::readsArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("paths"); // relative ones in Folder()
    QTest::addColumn<bool>("toolkitMayTake");
    const int start = int(CommandLine::Action::Start);
    QTest::newRow("no_arguments_open_nothing") << QStringList() << start << QStringList() << false;
    QTest::newRow("relative_path_against_start_folder")
        << QStringList{"Hello.java"} << start << QStringList{"Hello.java"} << false;
    QTest::newRow("one_missing_name_still_opens_for_its_message")
        << QStringList{"Gone.java"} << start << QStringList{"Gone.java"} << false;
    // "My" is a file too: the whole text comes first.
    QTest::newRow("arguments_joined_by_blanks")
        << QStringList{"My", "Page.html"} << start << QStringList{"My Page.html"} << false;
    QTest::newRow("absolute_path_kept") << QStringList{"/tmp/a.jsp"} << start << QStringList{"/tmp/a.jsp"} << false;
    QTest::newRow("several_files_open_each_in_order")
        << QStringList{"b.jsp", "a.html"} << start << QStringList{"b.jsp", "a.html"} << false;
    QTest::newRow("missing_one_among_files_opens_for_its_message")
        << QStringList{"a.html", "Gone.java", "/tmp/../tmp"} << start
        << QStringList{"a.html", "Gone.java", "/tmp/../tmp"} << false;
    QTest::newRow("no_file_at_all_stays_one_name")
        << QStringList{"New", "Page.html"} << start << QStringList{"New Page.html"} << false;
    QTest::newRow("help") << QStringList{"--help"} << int(CommandLine::Action::Help) << QStringList() << false;
    QTest::newRow("version") << QStringList{"--version"} << int(CommandLine::Action::Version) << QStringList() << false;
    QTest::newRow("double_dash_names_dash_file")
        << QStringList{"--", "-notes.txt"} << start << QStringList{"-notes.txt"} << false;
    QTest::newRow("double_dash_then_help_is_a_file")
        << QStringList{"--", "--help"} << start << QStringList{"--help"} << false;
    QTest::newRow("help_later_is_part_of_the_path")
        << QStringList{"a", "--help"} << start << QStringList{"a --help"} << true;
    QTest::newRow("lone_double_dash_opens_nothing") << QStringList{"--"} << start << QStringList() << false;
    QTest::newRow("double_dash_later_ends_the_options")
        << QStringList{"a.html", "--", "-reverse"} << start << QStringList{"a.html", "-reverse"} << false;
    QTest::newRow("only_the_first_double_dash_ends_options")
        << QStringList{"--", "a.html", "--"} << start << QStringList{"a.html", "--"} << false;
    QTest::newRow("dash_name_may_be_a_toolkit_option")
        << QStringList{"-reverse"} << start << QStringList{"-reverse"} << true;
    QTest::newRow("lone_dash_is_no_option") << QStringList{"-"} << start << QStringList{"-"} << false;
}

void tst_CommandLine::readsArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QStringList, paths);
    QFETCH(bool, toolkitMayTake);
    for (QString &path : paths) {
        if (!path.startsWith(QLatin1Char('/')))
            path = Folder() + QLatin1Char('/') + path;
    }
    const CommandLine commandLine = ReadCommandLine(arguments, Folder());
    QCOMPARE(int(commandLine.action), action);
    QCOMPARE(commandLine.paths, paths);
    QCOMPARE(commandLine.toolkitMayTake, toolkitMayTake);
}

void tst_CommandLine::helpAndVersionExitWithoutWindow_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    QTest::newRow("help") << "--help" << HelpText();
    QTest::newRow("version") << "--version" << VersionText();
}

// No display at all: a window, or even a connection to a display, would make the program fail.
void tst_CommandLine::helpAndVersionExitWithoutWindow()
{
    QFETCH(QString, option);
    QFETCH(QString, expected);
    QProcess korvel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    korvel.setProcessEnvironment(environment);
    korvel.start(qEnvironmentVariable("KORVEL_BINARY"), {option});
    QVERIFY(korvel.waitForFinished(10000));
    QCOMPARE(korvel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(korvel.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(korvel.readAllStandardOutput()), expected);
    QVERIFY(VersionText().startsWith(QLatin1String("Korvel ")));
}

// "-reverse" is one of Qt's own options; after "--" it is the file's name.
void tst_CommandLine::name_after_double_dash_is_never_a_toolkit_option()
{
    const QString path = environment.WriteFile(QStringLiteral("src/-reverse"), "class Reverse {}\n");
    QProcess *korvel = StartProgram({QStringLiteral("--"), QStringLiteral("-reverse"), QStringLiteral("a.html")},
                                    QStringLiteral("after"));
    QTRY_COMPARE_WITH_TIMEOUT(RecentFilesOf(QStringLiteral("after")), QStringList({Folder() + "/a.html", path}), 30000);
    QCOMPARE(korvel->state(), QProcess::Running);
    QVERIFY(!korvel->readAllStandardError().contains("Qt took"));
    Stop(korvel);
}

void tst_CommandLine::toolkit_option_before_double_dash_is_named()
{
    environment.WriteFile(QStringLiteral("src/-reverse"), "class Reverse {}\n");
    QProcess *korvel =
        StartProgram({QStringLiteral("-reverse"), QStringLiteral("Hello.java")}, QStringLiteral("before"));
    QTRY_COMPARE_WITH_TIMEOUT(RecentFilesOf(QStringLiteral("before")), QStringList({Folder() + "/Hello.java"}), 30000);
    QByteArray errors;
    QTRY_VERIFY(
        (errors += korvel->readAllStandardError()).contains("Qt took these arguments as its own options: -reverse ("));
    Stop(korvel);
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
