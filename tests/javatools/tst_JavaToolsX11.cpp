#include "StubPrograms.h"
#include "settings/SettingsStore.h"
#include "javatools/frmCompile.h"
#include "javatools/frmRunApp.h"
#include "support/DocumentWindows.h"
#include "support/ExternalTool.h"
#include "support/ModalAnswer.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QtTest>

// F5 and F6 pressed on a real X server with a US keyboard: the Debug Window closes with
// Enter, and in Run Application the characters that take Shift ("$", "_") are discarded like
// the others a class name cannot hold, while Enter runs the class. An Alt+letter that no
// access key takes types nothing in the dialog's boxes, while AltGr types.
class tst_JavaToolsX11 : public QObject {
    Q_OBJECT

    static bool Xdotool(const QStringList &arguments) { return RunTool(QStringLiteral("xdotool"), arguments, QString()).ok; }
    static bool Key(const QString &key) { return Xdotool({QStringLiteral("key"), key}); }
    // Gives window the X server's keyboard focus and waits until Qt has a focus widget in it:
    // without a window manager a new window may not get the focus, and a key sent before the
    // server moved it would reach the window behind.
    static bool Focus(QWidget *window)
    {
        window->activateWindow();
        return Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())})
               && QTest::qWaitForWindowActive(window)
               && QTest::qWaitFor([window] { return window->isAncestorOf(QApplication::focusWidget()); });
    }

    std::unique_ptr<MainWindowFixture> fixture;

    TestEnvironment &Files() { return fixture->environment; }
    frmPad *ActiveJavaDocument();

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void f5_then_enter_closes_the_debug_window();
    void f6_typed_class_name_and_enter_runs();
    void alt_letter_types_nothing_in_a_text_box();
};

void tst_JavaToolsX11::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on an X server (xvfb-run)");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is needed");
    QVERIFY(RunTool(QStringLiteral("setxkbmap"), {QStringLiteral("us")}, QString()).ok);
}

void tst_JavaToolsX11::init()
{
    fixture = std::make_unique<MainWindowFixture>();
    fixture->window.activateWindow();
}

void tst_JavaToolsX11::cleanup()
{
    fixture.reset();
    QVERIFY(RunTool(QStringLiteral("setxkbmap"), {QStringLiteral("us")}, QString()).ok);
}

frmPad *tst_JavaToolsX11::ActiveJavaDocument()
{
    frmPad *document = OpenFile(Files().WriteFile(
        QStringLiteral("src/app/Foo.java"),
        "package app;\npublic class Foo {\n    public static void main(String[] args) {\n"
        "        System.out.println(\"ran \" + args.length);\n    }\n}\n"));
    if (document == nullptr || !QTest::qWaitForWindowActive(&fixture->window))
        return nullptr;
    document->Text1()->setFocus();
    return QTest::qWaitFor([document] { return document->Text1()->hasFocus(); }) ? document : nullptr;
}

void tst_JavaToolsX11::f5_then_enter_closes_the_debug_window()
{
    QVERIFY(ActiveJavaDocument());
    QString shown;
    WhenModal<frmCompile>([&](frmCompile *window) {
        shown = window->OutputText();
        const bool closed = Focus(window) && Key(QStringLiteral("Return"))
                            && QTest::qWaitFor([window] { return !window->isVisible(); });
        if (!closed) {
            shown.clear(); // the test fails, and a failed step must not leave the window waiting
            window->reject();
        }
    });
    QVERIFY(Key(QStringLiteral("F5")));
    QTRY_VERIFY_WITH_TIMEOUT(shown.endsWith(QStringLiteral("compiled successfully.")), 20000);
    QTRY_VERIFY(!frmCompile::Busy()); // Enter pressed Close and Start returned
    QVERIFY(QFile::exists(Files().Folder() + QStringLiteral("src/app/Foo.class")));
}

void tst_JavaToolsX11::f6_typed_class_name_and_enter_runs()
{
    const QString record = Files().Folder() + QStringLiteral("record.txt");
    SettingsStore::Program().SaveSetting(QStringLiteral("Miscellaneous Settings"), QStringLiteral("Command Window Path"),
                                         WriteStubTerminal(Files(), QStringLiteral("terminal"), record));
    QVERIFY(ActiveJavaDocument());
    QString typed;
    WhenModal<frmRunApp>([&](frmRunApp *dialog) {
        // xdotool would read a leading "-" as an option.
        const bool driven = Focus(dialog)
                            && QTest::qWaitFor([dialog] { return dialog->txtCN()->hasFocus(); })
                            && Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                                        QStringLiteral("_ -$x")})
                            && QTest::qWaitFor([&] { return dialog->txtCN()->text().endsWith(QLatin1Char('x')); });
        typed = dialog->txtCN()->text();
        // The class that was typed into is not there; the one read from the source runs.
        dialog->txtCN()->setText(QStringLiteral("app.Foo"));
        if (!driven || !Key(QStringLiteral("Return")) || !QTest::qWaitFor([&] { return QFile::exists(record); }))
            QFile::remove(record);
        dialog->reject();
    });
    QVERIFY(Key(QStringLiteral("F6")));
    QTRY_VERIFY_WITH_TIMEOUT(!typed.isEmpty(), 20000);
    QTRY_VERIFY(!frmCompile::Busy());
    QCOMPARE(typed, QStringLiteral("app.Foox"));
    QVERIFY(QFile::exists(record));
    QVERIFY(QString::fromUtf8(Files().ReadFile(record)).contains(QStringLiteral("Korvel is now launching app.Foo . . .\nran 0\n")));
}

void tst_JavaToolsX11::alt_letter_types_nothing_in_a_text_box()
{
    QVERIFY(ActiveJavaDocument());
    QString typed;
    bool closed = false;
    WhenModal<frmRunApp>([&](frmRunApp *dialog) {
        dialog->txtArgs()->setFocus();
        // No access key of the dialog takes Q; AltGr+Q gives "@" on a German keyboard.
        const bool driven =
            Focus(dialog) && QTest::qWaitFor([dialog] { return dialog->txtArgs()->hasFocus(); })
            && Xdotool({QStringLiteral("key"), QStringLiteral("alt+q"), QStringLiteral("alt+shift+q")})
            && Xdotool({QStringLiteral("type"), QStringLiteral("x")})
            && RunTool(QStringLiteral("setxkbmap"), {QStringLiteral("de")}, QString()).ok
            && Key(QStringLiteral("ISO_Level3_Shift+q"))
            && QTest::qWaitFor([dialog] { return dialog->txtArgs()->text().endsWith(QLatin1Char('@')); });
        typed = dialog->txtArgs()->text();
        // Alt+C is the Close button's access key.
        closed = driven && Key(QStringLiteral("alt+c")) && QTest::qWaitFor([dialog] { return !dialog->isVisible(); });
        if (!closed)
            dialog->reject();
    });
    QVERIFY(Key(QStringLiteral("F6")));
    QTRY_VERIFY_WITH_TIMEOUT(!typed.isEmpty(), 20000);
    QCOMPARE(typed, QStringLiteral("x@"));
    QVERIFY(closed);
}

QTEST_MAIN(tst_JavaToolsX11)
#include "tst_JavaToolsX11.moc"
