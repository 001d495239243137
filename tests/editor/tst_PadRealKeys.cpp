#include "app/frmMain.h"
#include "document/EditBuffer.h"
#include "support/DocumentWindows.h"
#include "templates/CodeFormat.h"
#include "templates/JavaTemplates.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

// Keys as a keyboard sends them: xdotool presses them through the X server, so the events
// carry what a real keyboard's would (shifted symbols, scan codes, layout groups).
class tst_PadRealKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void control_shift_digits_switch_the_environment_data();
    void control_shift_digits_switch_the_environment();
    void alt_j_opens_the_java_menu_every_time();
    void alt_letter_that_no_menu_takes_types_nothing();
    void undo_after_tab_takes_back_only_the_typing();

private:
    static void Run(const QString &program, const QStringList &arguments);
    static void Keys(const QStringList &arguments) { Run(QStringLiteral("xdotool"), arguments); }

    QTemporaryDir folder;
    MainWindowFixture *fixture = nullptr;
    frmPad *document = nullptr;
};

void tst_PadRealKeys::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on an X server (xvfb-run)");
    for (const char *tool : {"xdotool", "setxkbmap"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
}

void tst_PadRealKeys::Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(10000));
    QVERIFY2(process.exitCode() == 0, qPrintable(process.readAllStandardError()));
}

void tst_PadRealKeys::init()
{
    Run(QStringLiteral("setxkbmap"), {QStringLiteral("us")});
    fixture = new MainWindowFixture;
    const QString path = folder.filePath(QStringLiteral("Keys.java"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    document = OpenFocused(*fixture, path);
    QVERIFY(document);
}

void tst_PadRealKeys::cleanup()
{
    delete fixture;
    fixture = nullptr;
}

void tst_PadRealKeys::control_shift_digits_switch_the_environment_data()
{
    QTest::addColumn<QString>("layout");
    QTest::newRow("us_layout_shift_gives_punctuation") << "us";
    QTest::newRow("german_layout_shift_gives_other_symbols") << "de";
}

void tst_PadRealKeys::control_shift_digits_switch_the_environment()
{
    QFETCH(QString, layout);
    Run(QStringLiteral("setxkbmap"), {layout});
    QCOMPARE(document->Environment(), DocumentEnvironment::Java);
    Keys({QStringLiteral("key"), QStringLiteral("ctrl+shift+3")});
    QTRY_COMPARE(document->Environment(), DocumentEnvironment::Web);
    Keys({QStringLiteral("key"), QStringLiteral("ctrl+shift+1")});
    QTRY_COMPARE(document->Environment(), DocumentEnvironment::Text);
    Keys({QStringLiteral("key"), QStringLiteral("ctrl+2")});
    QTRY_COMPARE(document->Environment(), DocumentEnvironment::Java);
    // The keypad's digits are not the environment keys, nor is a plain shifted digit.
    Keys({QStringLiteral("key"), QStringLiteral("ctrl+KP_3"), QStringLiteral("shift+3")});
    Keys({QStringLiteral("type"), QStringLiteral("x")});
    QTRY_VERIFY(document->Buffer().Text().endsWith(u'x'));
    QCOMPARE(document->Environment(), DocumentEnvironment::Java);
}

// The Java document's bar has a hidden JSP menu whose caption takes the same letter.
void tst_PadRealKeys::alt_j_opens_the_java_menu_every_time()
{
    QMenu *java = document->Menus().Menu(QString::fromLatin1(JavaMenu().menu.objectName));
    QVERIFY(java);
    QVERIFY(!Shown(document->Menus().Menu(QStringLiteral("mnuJSP"))));
    for (int time = 0; time < 3; ++time) {
        Keys({QStringLiteral("key"), QStringLiteral("alt+j")});
        QTRY_COMPARE(QApplication::activePopupWidget(), java);
        Keys({QStringLiteral("key"), QStringLiteral("Escape"), QStringLiteral("Escape")});
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    }
}

// Alt+M belongs to the HTML menu, hidden in a Java document, and Alt+Q to no menu: neither
// types its letter. AltGr, a key of its own, still types the characters it gives.
void tst_PadRealKeys::alt_letter_that_no_menu_takes_types_nothing()
{
    QVERIFY(!Shown(document->Menus().Menu(QStringLiteral("mnuHTML"))));
    Keys({QStringLiteral("key"), QStringLiteral("alt+m"), QStringLiteral("alt+q"), QStringLiteral("alt+shift+q")});
    Keys({QStringLiteral("type"), QStringLiteral("x")});
    QTRY_COMPARE(document->Buffer().Text(), QStringLiteral("x"));
    QVERIFY(QApplication::activePopupWidget() == nullptr);

    Run(QStringLiteral("setxkbmap"), {QStringLiteral("de")});
    Keys({QStringLiteral("key"), QStringLiteral("ISO_Level3_Shift+q"), QStringLiteral("ISO_Level3_Shift+e")});
    QTRY_COMPARE(document->Buffer().Text(), QStringLiteral("x@€"));
}

void tst_PadRealKeys::undo_after_tab_takes_back_only_the_typing()
{
    Keys({QStringLiteral("type"), QStringLiteral("ab")});
    QTRY_COMPARE(document->Buffer().Text(), QStringLiteral("ab"));
    Keys({QStringLiteral("key"), QStringLiteral("Tab")});
    const QString tabbed = QStringLiteral("ab") + ReadCodeFormat().indentUnit;
    QTRY_COMPARE(document->Buffer().Text(), tabbed);
    Keys({QStringLiteral("type"), QStringLiteral("cd")});
    QTRY_COMPARE(document->Buffer().Text(), tabbed + QStringLiteral("cd"));
    Keys({QStringLiteral("key"), QStringLiteral("ctrl+z")});
    QTRY_COMPARE(document->Buffer().Text(), tabbed);
    Keys({QStringLiteral("key"), QStringLiteral("ctrl+z")});
    QTRY_COMPARE(document->Buffer().Text(), QStringLiteral("ab"));
}

QTEST_MAIN(tst_PadRealKeys)
#include "tst_PadRealKeys.moc"
