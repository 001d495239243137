#include "platform/InstanceChannel.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

// A running editor and later starts of the program, as separate processes.
class tst_SingleInstance : public QObject {
    Q_OBJECT

    TestEnvironment environment;
    QProcess editor;

    QString RuntimeFolder() const { return environment.Folder() + QStringLiteral("runtime"); }
    QString SettingsFile() const { return environment.Folder() + QStringLiteral("config/Korvel/Korvel.ini"); }

    QString RecentFile1() const { return TestEnvironment::RecentFile1In(SettingsFile()); }

    // Starts the program again as a user would, from folder, naming path.
    int StartAgain(const QString &folder, const QString &path)
    {
        QProcess second;
        second.setWorkingDirectory(folder);
        second.start(QString::fromLocal8Bit(qgetenv("KORVEL_BINARY")), {path});
        if (!second.waitForFinished(30000))
            return -1;
        return second.exitCode();
    }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void second_start_hands_its_file_to_the_running_editor();
    void relative_path_is_made_absolute_first();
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
    QCOMPARE(StartAgain(environment.Folder(), path), 0);
    QTRY_COMPARE_WITH_TIMEOUT(RecentFile1(), path, 10000);
    QCOMPARE(editor.state(), QProcess::Running);
}

void tst_SingleInstance::relative_path_is_made_absolute_first()
{
    const QString path = environment.WriteFile(QStringLiteral("web/my page.html"), "<p>hi</p>\n");
    QCOMPARE(StartAgain(environment.Folder() + QStringLiteral("web"), QStringLiteral("my page.html")), 0);
    QTRY_COMPARE_WITH_TIMEOUT(RecentFile1(), path, 10000);
}

void tst_SingleInstance::requests_are_accepted_by_the_exact_rule_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("capital_open_refused") << "Open(/tmp/a.java)" << false;
    QTest::newRow("without_parentheses_refused") << "open /tmp/a.java" << false;
    QTest::newRow("without_closing_parenthesis_refused") << "open(/tmp/a.java" << false;
    QTest::newRow("other_command_refused") << "close(/tmp/a.java)" << false;
    // Accepted last: the empty path then shows the opener's error in the running editor.
    QTest::newRow("empty_path_accepted") << "open()" << true;
}

void tst_SingleInstance::requests_are_accepted_by_the_exact_rule()
{
    QFETCH(QString, request);
    QFETCH(bool, accepted);
    QCOMPARE(SendToRunningInstance(request), std::optional<bool>(accepted));
}

QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_SingleInstance.moc"
