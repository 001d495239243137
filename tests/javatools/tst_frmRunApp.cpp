#include "frame/modAction.h"
#include "StubPrograms.h"
#include "settings/SettingsStore.h"
#include "javatools/RunScript.h"
#include "javatools/frmCompile.h"
#include "javatools/frmRunApp.h"
#include "platform/modAPI.h"
#include "support/DocumentWindows.h"
#include "support/ExternalTool.h"
#include "support/ModalAnswer.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const QString Hyphens(50, QLatin1Char('-'));

QByteArray Program(const QByteArray &declaration, const QByteArray &output)
{
    return declaration + " {\n    public static void main(String[] args) {\n        System.out.println(" + output
           + ");\n    }\n}\n";
}

// A class lib.NAME in its own file, whose static text() gives text.
QByteArray LibraryClass(const QByteArray &name, const QByteArray &text)
{
    return "package lib;\npublic class " + name + " {\n    public static String text() { return \"" + text + "\"; }\n}\n";
}

// Compiles the classes (file name, source) in a folder of their own beside jar and packs
// them into jar; the tools' output when a step failed, else "".
QString BuildJar(const QString &jar, const QList<QPair<QString, QByteArray>> &classes)
{
    const QString folder = jar + QStringLiteral(".build/");
    QStringList arguments{QStringLiteral("-d"), folder + QStringLiteral("classes")};
    for (const auto &[name, text] : classes) {
        QDir().mkpath(folder);
        QFile file(folder + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return file.errorString();
        arguments.append(folder + name);
    }
    const ToolRun compiled = RunTool(QStringLiteral("javac"), arguments, folder);
    if (!compiled.ok)
        return compiled.output;
    const ToolRun packed = RunTool(QStringLiteral("jar"), {QStringLiteral("cf"), jar, QStringLiteral("-C"), folder + QStringLiteral("classes"), QStringLiteral(".")}, folder);
    return packed.ok ? QString() : packed.output;
}

} // namespace

class tst_frmRunApp : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;
    QString originalFolder;

    TestEnvironment &Files() { return fixture->environment; }
    QString Record() const { return fixture->environment.Folder() + QStringLiteral("record.txt"); }
    QString Recorded() const { return QString::fromUtf8(fixture->environment.ReadFile(Record())); }

    // Compiles source with Run Application, then fills in the dialog and presses Run (times
    // times); the script the last Run started.
    QString CompileAndRun(const QString &name, const QByteArray &source, const QString &arguments, int times = 1)
    {
        if (!OpenFile(Files().WriteFile(name, source)))
            return QStringLiteral("<not opened>");
        QString script = QStringLiteral("<no dialog>");
        WhenModal<frmRunApp>([&](frmRunApp *dialog) {
            dialog->txtArgs()->setText(arguments);
            for (int run = 0; run < times; ++run) {
                if (run > 0) {
                    QTRY_VERIFY(QFile::exists(Record())); // the earlier run has ended
                    QFile::remove(Record());
                }
                dialog->cmdRun()->click();
                QVERIFY(dialog->isVisible()); // stays open for another run
            }
            script = dialog->LastScript();
            dialog->cmdClose()->click();
        });
        frmCompile::Start(*ActiveDocument(), RunType::RunApplication);
        return script;
    }

private Q_SLOTS:
    void initTestCase() { originalFolder = QDir::currentPath(); }
    void init();
    void cleanup();
    void script_text_data();
    void script_text();
    void run_chain_end_to_end();
    void inner_class_name_runs();
    void command_in_class_name_stays_text();
    void first_writable_script_name_is_used();
    void no_writable_script_offers_a_command_prompt();
    void typed_class_name_characters();
    void web_application_jar_on_both_class_paths();
    void setting_then_environment_each_add_an_entry();
    void wizard_servlet_runs_with_nothing_configured();
};

void tst_frmRunApp::init()
{
    fixture = std::make_unique<MainWindowFixture>();
    SettingsStore::Program().SaveSetting(QStringLiteral("Miscellaneous Settings"), QStringLiteral("Command Window Path"),
                                         WriteStubTerminal(Files(), QStringLiteral("terminal"), Record()));
}

void tst_frmRunApp::cleanup()
{
    fixture.reset();
    QDir::setCurrent(originalFolder);
    // QDir("") would be the current folder.
    if (const QString scripts = modAPI::PerUserTempFolder(false); !scripts.isEmpty())
        QDir(scripts).removeRecursively();
}

void tst_frmRunApp::script_text_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("classPath");
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("expected");
    const QString tail = QStringLiteral("printf '%s\\n' '") + Hyphens
                         + QStringLiteral("'\nprintf '%s\\n' 'Program execution complete.'\n"
                                          "printf 'Press Enter to continue . . .'; read REPLY\nexit\n\n");
    QTest::newRow("arguments_verbatim")
        << "com.example.Foo" << "/src" << "a \"b c\" $HOME"
        << QStringLiteral("printf '%s\\n' 'Korvel is now launching com.example.Foo . . .'\n"
                          "java -classpath '/src' 'com.example.Foo' a \"b c\" $HOME\n") + tail;
    QTest::newRow("no_arguments_no_trailing_blank")
        << "Foo" << "/src:/lib/a b.jar" << ""
        << QStringLiteral("printf '%s\\n' 'Korvel is now launching Foo . . .'\njava -classpath '/src:/lib/a b.jar' 'Foo'\n") + tail;
    QTest::newRow("single_quote_in_name_and_class_path")
        << "it's" << "/it's/$(x)" << ""
        << QStringLiteral("printf '%s\\n' 'Korvel is now launching it'\\''s . . .'\njava -classpath '/it'\\''s/$(x)' 'it'\\''s'\n") + tail;
    QTest::newRow("no_class_path") << "Foo" << "" << ""
        << QStringLiteral("printf '%s\\n' 'Korvel is now launching Foo . . .'\njava 'Foo'\n") + tail;
}

void tst_frmRunApp::script_text()
{
    QFETCH(QString, className);
    QFETCH(QString, classPath);
    QFETCH(QString, arguments);
    QFETCH(QString, expected);
    QCOMPARE(RunScriptText(className, classPath, arguments), expected);
}

void tst_frmRunApp::run_chain_end_to_end()
{
    const QString script = CompileAndRun(
        QStringLiteral("src/com/example/Foo.java"),
        "package com.example;\n" + Program("public class Foo", "\"hello \" + String.join(\"+\", args)"),
        QStringLiteral("a b"), 2);
    QCOMPARE(script, modAPI::PerUserTempFolder(false) + QStringLiteral("runapp0.bat"));
    QTRY_VERIFY(QFile::exists(Record()));
    QCOMPARE(Recorded(), Files().Folder() + QStringLiteral("src\n"
                                                           "Korvel is now launching com.example.Foo . . .\n"
                                                           "hello a+b\n")
                             + Hyphens + QStringLiteral("\nProgram execution complete.\nPress Enter to continue . . ."));
}

void tst_frmRunApp::inner_class_name_runs()
{
    CompileAndRun(QStringLiteral("Outer$Inner.java"), Program("public class Outer$Inner", "\"inner ran\""), QString());
    QTRY_VERIFY(QFile::exists(Record()));
    QVERIFY2(Recorded().contains(QStringLiteral("Korvel is now launching Outer$Inner . . .\ninner ran\n")), qPrintable(Recorded()));
}

void tst_frmRunApp::command_in_class_name_stays_text()
{
    // The first "class " is in the comment, so the class name read is the command.
    CompileAndRun(QStringLiteral("Foo.java"),
                  "// the class $(touch$IFS'pwned') does\n" + Program("class Foo", "\"foo ran\""), QString());
    QTRY_VERIFY(QFile::exists(Record()));
    QVERIFY2(Recorded().contains(QStringLiteral("Korvel is now launching $(touch$IFS'pwned') . . .\n")), qPrintable(Recorded()));
    QVERIFY(Recorded().contains(QStringLiteral("Program execution complete.")));
    QVERIFY(!QFile::exists(Files().Folder() + QStringLiteral("pwned")));
}

void tst_frmRunApp::first_writable_script_name_is_used()
{
    QVERIFY(QDir().mkpath(modAPI::PerUserTempFolder(true) + QStringLiteral("runapp0.bat")));
    const QString script = CompileAndRun(QStringLiteral("Foo.java"), Program("public class Foo", "\"foo ran\""), QString());
    QCOMPARE(script, modAPI::PerUserTempFolder(false) + QStringLiteral("runapp1.bat"));
    QTRY_VERIFY(QFile::exists(Record()));
    QVERIFY(Recorded().contains(QStringLiteral("\nfoo ran\n")));
}

void tst_frmRunApp::no_writable_script_offers_a_command_prompt()
{
    for (int number = 0; number <= 9; ++number)
        QVERIFY(QDir().mkpath(modAPI::PerUserTempFolder(true) + QStringLiteral("runapp%1.bat").arg(number)));
    QString question;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AnswerMessageBox(QMessageBox::Yes, &question, &icon);
    const QString script = CompileAndRun(QStringLiteral("src/com/example/Foo.java"),
                                         "package com.example;\n" + Program("public class Foo", "1"), QString());
    QCOMPARE(script, QString());
    QCOMPARE(question, QStringLiteral("Korvel encountered errors when writing the batch file to execute "
                                      "[com.example.Foo].\nLaunch a command window instead?"));
    QCOMPARE(icon, QMessageBox::Question);
    // Yes opens a command prompt in the package root.
    QTRY_VERIFY(QFile::exists(Record()));
    QCOMPARE(Recorded(), Files().Folder() + QStringLiteral("src\n"));
}

void tst_frmRunApp::typed_class_name_characters()
{
    frmPad *document = OpenFile(Files().WriteFile(QStringLiteral("Foo.java"), Program("public class Foo", "1")));
    QVERIFY(document);
    frmRunApp dialog(document);
    QCOMPARE(dialog.txtCN()->text(), QStringLiteral("Foo"));
    QCOMPARE(dialog.txtCN()->cursorPosition(), 3);
    QTest::keyClicks(dialog.txtCN(), QStringLiteral("-_ $.Bar9"));
    QCOMPARE(dialog.txtCN()->text(), QStringLiteral("Foo.Bar9"));
    QTest::keyClick(dialog.txtCN(), Qt::Key_Backspace);
    QCOMPARE(dialog.txtCN()->text(), QStringLiteral("Foo.Bar"));
}


void tst_frmRunApp::web_application_jar_on_both_class_paths()
{
    QDir().mkpath(Files().Folder() + QStringLiteral("web/WEB-INF/lib"));
    const QString failed = BuildJar(Files().Folder() + QStringLiteral("web/WEB-INF/lib/greeting.jar"),
                                    {{QStringLiteral("Greeting.java"), LibraryClass("Greeting", "hello from the jar")}});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const QString script = CompileAndRun(QStringLiteral("web/WEB-INF/classes/app/Hello.java"),
                                         "package app;\n" + Program("public class Hello", "lib.Greeting.text()"), QString());
    QCOMPARE(script, modAPI::PerUserTempFolder(false) + QStringLiteral("runapp0.bat"));
    QTRY_VERIFY(QFile::exists(Record()));
    QVERIFY2(Recorded().contains(QStringLiteral("\nhello from the jar\n")), qPrintable(Recorded()));
}

void tst_frmRunApp::setting_then_environment_each_add_an_entry()
{
    // lib.Which is in both jars: the one that answers is the one that comes first.
    const QString settingJar = Files().Folder() + QStringLiteral("setting jars/first.jar");
    const QString environmentJar = Files().Folder() + QStringLiteral("environment.jar");
    QDir().mkpath(Files().Folder() + QStringLiteral("setting jars"));
    QString failed = BuildJar(settingJar, {{QStringLiteral("Which.java"), LibraryClass("Which", "setting")},
                                           {QStringLiteral("OnlySetting.java"), LibraryClass("OnlySetting", "s")}});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    failed = BuildJar(environmentJar, {{QStringLiteral("Which.java"), LibraryClass("Which", "environment")},
                                       {QStringLiteral("OnlyEnvironment.java"), LibraryClass("OnlyEnvironment", "e")}});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    SettingsStore::Program().SaveSetting(QStringLiteral("Java"), QStringLiteral("ClassPath"),
                                         Files().Folder() + QStringLiteral("setting jars/*"));
    const QByteArray original = qgetenv("CLASSPATH");
    qputenv("CLASSPATH", QFile::encodeName(environmentJar));
    CompileAndRun(QStringLiteral("Main.java"),
                  Program("public class Main", "lib.Which.text() + \" \" + lib.OnlySetting.text() + lib.OnlyEnvironment.text()"),
                  QString());
    qputenv("CLASSPATH", original);
    QTRY_VERIFY(QFile::exists(Record()));
    QVERIFY2(Recorded().contains(QStringLiteral("\nsetting se\n")), qPrintable(Recorded()));
}

void tst_frmRunApp::wizard_servlet_runs_with_nothing_configured()
{
    const NoClassPathVariable nothingConfigured;
    const QString script = CompileAndRun(QStringLiteral("HelloServlet.java"), WizardServlet(QStringLiteral("HelloServlet")), QString());
    QCOMPARE(script, modAPI::PerUserTempFolder(false) + QStringLiteral("runapp0.bat"));
    // A servlet has no main method: java says so once it has loaded the class, which it can
    // only do with the servlet API on its class path.
    QTRY_VERIFY(QFile::exists(Record()));
    QVERIFY2(Recorded().contains(QStringLiteral("Main method not found in class HelloServlet")), qPrintable(Recorded()));
}

QTEST_MAIN(tst_frmRunApp)
#include "tst_frmRunApp.moc"
