#include "app/CommandLine.h"

#include <QProcess>
#include <QTest>

class tst_CommandLine : public QObject {
    Q_OBJECT
private slots:
    void readsArguments_data();
    void readsArguments();
    void helpAndVersionExitWithoutWindow_data();
    void helpAndVersionExitWithoutWindow();
};

void tst_CommandLine::readsArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("path");
    const int start = int(CommandLine::Action::Start);
    QTest::newRow("no_arguments_open_nothing") << QStringList() << start << QString();
    QTest::newRow("relative_path_against_start_folder") << QStringList{"Hello.java"} << start << "/work/src/Hello.java";
    QTest::newRow("arguments_joined_by_blanks") << QStringList{"My", "Page.html"} << start << "/work/src/My Page.html";
    QTest::newRow("absolute_path_kept") << QStringList{"/tmp/a.jsp"} << start << "/tmp/a.jsp";
    QTest::newRow("help") << QStringList{"--help"} << int(CommandLine::Action::Help) << QString();
    QTest::newRow("version") << QStringList{"--version"} << int(CommandLine::Action::Version) << QString();
    QTest::newRow("double_dash_names_dash_file") << QStringList{"--", "-notes.txt"} << start << "/work/src/-notes.txt";
    QTest::newRow("double_dash_then_help_is_a_file") << QStringList{"--", "--help"} << start << "/work/src/--help";
    QTest::newRow("help_later_is_part_of_the_path") << QStringList{"a", "--help"} << start << "/work/src/a --help";
    QTest::newRow("lone_double_dash_opens_nothing") << QStringList{"--"} << start << QString();
}

void tst_CommandLine::readsArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, path);
    const CommandLine commandLine = ReadCommandLine(arguments, QStringLiteral("/work/src"));
    QCOMPARE(int(commandLine.action), action);
    QCOMPARE(commandLine.path, path);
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

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
