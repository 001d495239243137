#include "settings/SettingsStore.h"
#include "javatools/DOSOutputs.h"
#include "javatools/DialogPrompts.h"
#include "support/ModalAnswer.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QtTest>

#include <unistd.h>

namespace {

// A PATH without any SDK, so only the SDK folder can make javac start.
ProcessRunner RunnerWithoutSdk()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/nonexistent"));
    return ProcessRunner(environment);
}

QString StoredSdkFolder()
{
    return SettingsStore::Program().GetSetting(QStringLiteral("Java"), QStringLiteral("JavaDir"), QStringLiteral("<absent>"));
}

// Runs command and collects the pieces it raised.
struct Run {
    QStringList pieces;
    QString result;
};

Run Execute(DOSOutputs &runner, const QString &command, bool handleError = false)
{
    Run run;
    QObject::connect(&runner, &DOSOutputs::ReceiveOutputs, &runner, [&run](const QString &piece) { run.pieces.append(piece); });
    run.result = runner.ExecuteCommand(command, handleError);
    QObject::disconnect(&runner, &DOSOutputs::ReceiveOutputs, nullptr, nullptr);
    return run;
}

} // namespace

class tst_DOSOutputs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void pieces_data();
    void pieces();
    void character_split_between_pieces();
    void exit_code_data();
    void exit_code();
    void standard_input_is_at_end();
    void arguments_survive_blanks_and_quotes_data();
    void arguments_survive_blanks_and_quotes();
    void current_folder_is_not_searched();
    void stored_sdk_folder_runs_without_dialog();
    void chosen_folder_data();
    void chosen_folder();
    void new_sdk_folder_takes_the_earlier_off_path();
    void cancelled_chooser_reports_sdk_error();
    void no_sdk_without_handle_error();
    void empty_command_line();
    void abort_ends_child_data();
    void abort_ends_child();

private:
    QString javac;
    QByteArray originalPath;
    std::unique_ptr<TestEnvironment> environment;
    QString originalFolder;
};

void tst_DOSOutputs::initTestCase()
{
    javac = QFileInfo(QStandardPaths::findExecutable(QStringLiteral("javac"))).canonicalFilePath();
    QVERIFY2(!javac.isEmpty(), "the tests need the JDK's javac on PATH");
    originalPath = qgetenv("PATH");
    originalFolder = QDir::currentPath();
}

void tst_DOSOutputs::init()
{
    environment = std::make_unique<TestEnvironment>();
    QDir::setCurrent(environment->Folder());
}

void tst_DOSOutputs::cleanup()
{
    QDir::setCurrent(originalFolder);
    qputenv("PATH", originalPath);
    environment.reset();
}

void tst_DOSOutputs::pieces_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing_written_gives_one_empty_piece") << "true" << "";
    const QString bytes600 = QString(600, QLatin1Char('x')).replace(300, 1, QLatin1Char('\n'));
    QTest::newRow("600_bytes_in_pieces_of_256") << "head -c 600 FILE" << bytes600;
    QTest::newRow("standard_error_merged_in_order")
        << "sh -c \"echo one; echo two >&2; echo three\"" << "one\ntwo\nthree\n";
}

void tst_DOSOutputs::pieces()
{
    QFETCH(QString, command);
    QFETCH(QString, expected);
    const QString file = environment->WriteFile(QStringLiteral("data.txt"), expected.toUtf8());
    DOSOutputs runner;
    const Run run = Execute(runner, command.replace(QStringLiteral("FILE"), QuotedArgument(file)));
    QCOMPARE(run.result, expected);
    QCOMPARE(runner.Outputs(), expected);
    QVERIFY(!run.pieces.isEmpty());
    QCOMPARE(run.pieces.last(), QString());
    QCOMPARE(run.pieces.count(QString()), 1);
    for (const QString &piece : run.pieces)
        QVERIFY(piece.toUtf8().size() <= 256);
    QCOMPARE(run.pieces.join(QString()), expected);
    if (expected.size() == 600)
        QVERIFY(run.pieces.size() >= 4);
}

void tst_DOSOutputs::character_split_between_pieces()
{
    // 255 bytes, then a two-byte character that straddles the first 256-byte read.
    const QString expected = QString(255, QLatin1Char('a')) + QStringLiteral("é and ü");
    const QString file = environment->WriteFile(QStringLiteral("utf8.txt"), expected.toUtf8());
    DOSOutputs runner;
    const Run run = Execute(runner, QStringLiteral("cat ") + QuotedArgument(file));
    QCOMPARE(run.result, expected);
    QVERIFY(!run.result.contains(QChar::ReplacementCharacter));
}

void tst_DOSOutputs::exit_code_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("expected");
    QTest::newRow("success") << "true" << 0;
    QTest::newRow("failure_status") << "sh -c \"exit 3\"" << 3;
    QTest::newRow("killed_by_signal") << "sh -c \"kill -KILL $$\"" << -1;
}

void tst_DOSOutputs::exit_code()
{
    QFETCH(QString, command);
    QFETCH(int, expected);
    DOSOutputs runner;
    runner.ExecuteCommand(command, false);
    QCOMPARE(runner.ExitCode(), expected);
}

void tst_DOSOutputs::standard_input_is_at_end()
{
    // Our own standard input becomes a pipe that never ends: a child that inherited it
    // would wait for ever, so the run is ended after a while and the test fails.
    int ends[2];
    QCOMPARE(::pipe(ends), 0);
    const int savedInput = ::dup(STDIN_FILENO);
    ::dup2(ends[0], STDIN_FILENO);
    DOSOutputs runner;
    bool aborted = false;
    QTimer::singleShot(10000, &runner, [&] {
        aborted = true;
        runner.Abort();
    });
    const QString result = runner.ExecuteCommand(QStringLiteral("sh -c \"cat; echo end of input\""), false);
    ::dup2(savedInput, STDIN_FILENO);
    ::close(savedInput);
    ::close(ends[0]);
    ::close(ends[1]);
    QVERIFY(!aborted);
    QCOMPARE(result, QStringLiteral("end of input\n"));
}

void tst_DOSOutputs::arguments_survive_blanks_and_quotes_data()
{
    QTest::addColumn<QString>("argument");
    QTest::newRow("blank") << "my file.java";
    QTest::newRow("quote_inside") << "say \"hi\" now";
    QTest::newRow("quote_alone") << "\"";
    QTest::newRow("quote_at_start_and_end") << "\"quoted\"";
    QTest::newRow("shell_characters_stay_text") << "$(touch x); `y` 'z' *";
}

void tst_DOSOutputs::arguments_survive_blanks_and_quotes()
{
    QFETCH(QString, argument);
    // A program in a folder with a blank, given by its path.
    const QString folder = environment->Folder() + QStringLiteral("my tools");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::link(QStandardPaths::findExecutable(QStringLiteral("printf")), folder + QStringLiteral("/printf")));
    DOSOutputs runner;
    const QString command = QuotedArgument(folder + QStringLiteral("/printf")) + QStringLiteral(" %s| ") + QuotedArgument(argument);
    QCOMPARE(runner.ExecuteCommand(command, false), argument + QLatin1Char('|'));
    QVERIFY(!QFile::exists(environment->Folder() + QStringLiteral("x")));
}

void tst_DOSOutputs::current_folder_is_not_searched()
{
    const QString program = environment->WriteFile(QStringLiteral("planted"), "#!/bin/sh\necho planted\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", originalPath + ":.:");
    DOSOutputs runner;
    QCOMPARE(runner.ExecuteCommand(QStringLiteral("planted"), false), QStringLiteral("ERROR"));
    QCOMPARE(runner.ExecuteCommand(QStringLiteral("./planted"), false), QStringLiteral("planted\n"));
}

void tst_DOSOutputs::stored_sdk_folder_runs_without_dialog()
{
    const QString sdk = environment->Folder() + QStringLiteral("my sdk/bin");
    QVERIFY(QDir().mkpath(sdk));
    QVERIFY(QFile::link(javac, sdk + QStringLiteral("/javac")));
    SettingsStore::Program().SaveSetting(QStringLiteral("Java"), QStringLiteral("JavaDir"), sdk);
    environment->WriteFile(QStringLiteral("A.java"), "class A {}\n");

    ModalWatch watch;
    DialogPrompts prompts(nullptr);
    DOSOutputs runner(&prompts, RunnerWithoutSdk());
    const QString command = QStringLiteral("javac ") + QuotedArgument(QStringLiteral("A.java"));
    QCOMPARE(runner.ExecuteCommand(command, true), QString());
    QCOMPARE(watch.seen, 0);
    QCOMPARE(runner.CommandLine(), sdk + QStringLiteral("/") + command);
    QVERIFY(QFile::exists(environment->Folder() + QStringLiteral("A.class")));
    QVERIFY(qgetenv("PATH").startsWith(QByteArray(sdk.toLocal8Bit() + ':')));
    QCOMPARE(StoredSdkFolder(), sdk);
}

void tst_DOSOutputs::chosen_folder_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expected");
    QTest::newRow("bin_is_added") << "jdk" << "jdk/bin";
    QTest::newRow("bin_in_any_case_is_kept") << "jdk/BIN" << "jdk/BIN";
}

void tst_DOSOutputs::chosen_folder()
{
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    const QString root = environment->Folder();
    QVERIFY(QDir().mkpath(root + expected));
    QVERIFY(QFile::link(javac, root + expected + QStringLiteral("/javac")));
    environment->WriteFile(QStringLiteral("A.java"), "class A {}\n");

    QString title;
    QString initial;
    WhenModal<QFileDialog>([&](QFileDialog *dialog) {
        title = dialog->windowTitle();
        initial = dialog->directory().absolutePath() + QLatin1Char('/');
        ChooseInFileDialog(dialog, root + chosen);
    });
    DialogPrompts prompts(nullptr);
    DOSOutputs runner(&prompts, RunnerWithoutSdk());
    QCOMPARE(runner.ExecuteCommand(QStringLiteral("javac A.java"), true), QString());
    QCOMPARE(title, QStringLiteral("Locate Java 2 SDK Directory:"));
    QCOMPARE(initial, QDir::homePath() + QLatin1Char('/'));
    QCOMPARE(StoredSdkFolder(), root + expected);
    QVERIFY(QFile::exists(root + QStringLiteral("A.class")));
}

void tst_DOSOutputs::new_sdk_folder_takes_the_earlier_off_path()
{
    const QString root = environment->Folder();
    environment->WriteFile(QStringLiteral("A.java"), "class A {}\n");
    qputenv("PATH", "/usr/bin:/bin");
    for (const QString &sdk : {QStringLiteral("first"), QStringLiteral("second")}) {
        QVERIFY(QDir().mkpath(root + sdk + QStringLiteral("/bin")));
        QVERIFY(QFile::link(javac, root + sdk + QStringLiteral("/bin/javac")));
        WhenModal<QFileDialog>([&](QFileDialog *dialog) { ChooseInFileDialog(dialog, root + sdk); });
        DialogPrompts prompts(nullptr);
        DOSOutputs runner(&prompts, RunnerWithoutSdk());
        QCOMPARE(runner.ExecuteCommand(QStringLiteral("javac A.java"), true), QString());
        QCOMPARE(StoredSdkFolder(), root + sdk + QStringLiteral("/bin"));
        // The first folder stops working, so the next run asks for another.
        QVERIFY(QFile::remove(root + sdk + QStringLiteral("/bin/javac")));
    }
    QCOMPARE(qgetenv("PATH"), QFile::encodeName(root + QStringLiteral("second/bin:/usr/bin:/bin")));
}

void tst_DOSOutputs::cancelled_chooser_reports_sdk_error()
{
    // The stored folder is tried first, then the user is asked, and cancels.
    SettingsStore::Program().SaveSetting(QStringLiteral("Java"), QStringLiteral("JavaDir"), QStringLiteral("/nonexistent/bin"));
    WhenModal<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    QString message;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AnswerMessageBox(QMessageBox::Ok, &message, &icon);
    DialogPrompts prompts(nullptr);
    DOSOutputs runner(&prompts, RunnerWithoutSdk());
    const Run run = Execute(runner, QStringLiteral("javac A.java"), true);
    QCOMPARE(run.result, QStringLiteral("ERROR"));
    QVERIFY(run.pieces.isEmpty());
    QVERIFY(message.startsWith(QStringLiteral("Korvel was unable to complete the requested operation.\n"
                                              "To resolve this issue, check the \"Java\" settings in the Options window.\nVisit ")));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(StoredSdkFolder(), QStringLiteral("/nonexistent/bin"));
    QCOMPARE(qgetenv("PATH"), originalPath);
}

void tst_DOSOutputs::no_sdk_without_handle_error()
{
    ModalWatch watch;
    DialogPrompts prompts(nullptr);
    DOSOutputs runner(&prompts, RunnerWithoutSdk());
    QCOMPARE(runner.ExecuteCommand(QStringLiteral("java -version"), false), QStringLiteral("ERROR"));
    QCOMPARE(watch.seen, 0);
    QCOMPARE(StoredSdkFolder(), QStringLiteral("<absent>"));
}

void tst_DOSOutputs::empty_command_line()
{
    QString message;
    AnswerMessageBox(QMessageBox::Ok, &message);
    DialogPrompts prompts(nullptr);
    DOSOutputs runner(&prompts);
    QCOMPARE(runner.ExecuteCommand(QString(), false), QString());
    QCOMPARE(message, QStringLiteral("Command Line empty"));
    // With a command line stored, an empty argument runs it.
    runner.SetCommandLine(QStringLiteral("echo again"));
    QCOMPARE(runner.ExecuteCommand(QString(), false), QStringLiteral("again\n"));
}

void tst_DOSOutputs::abort_ends_child_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("stops_when_asked") << "sh -c \"echo started; exec sleep 60\"";
    QTest::newRow("ignores_the_request_and_is_killed") << "sh -c \"trap '' TERM; echo started; while :; do sleep 1; done\"";
}

void tst_DOSOutputs::abort_ends_child()
{
    QFETCH(QString, command);
    DOSOutputs runner;
    connect(&runner, &DOSOutputs::ReceiveOutputs, &runner, [&runner](const QString &piece) {
        if (!piece.isEmpty())
            runner.Abort();
    });
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(runner.ExecuteCommand(command, false), QStringLiteral("started\n"));
    QVERIFY(clock.elapsed() < 20000);
    QCOMPARE(runner.ExitCode(), -1);
}

QTEST_MAIN(tst_DOSOutputs)
#include "tst_DOSOutputs.moc"
