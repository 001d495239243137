#include "editor/PadStatusBar.h"
#include "support/DocumentWindows.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>

// The CAPS and NUM panels follow the keyboard's lock keys as the X server reports them: the
// keys are pressed with xdotool, through the server, as a keyboard would.
class tst_LockPanels : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void panels_follow_lock_keys_pressed_in_the_document();
    void panels_catch_up_when_the_document_regains_focus();

private:
    static void Press(const char *key);
    QString LockFile();

    QTemporaryDir folder;
};

void tst_LockPanels::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on an X server (xvfb-run)");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is needed");
}

void tst_LockPanels::Press(const char *key)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key)});
    QVERIFY(xdotool.waitForFinished(10000));
    QCOMPARE(xdotool.exitCode(), 0);
}

QString tst_LockPanels::LockFile()
{
    const QString path = folder.filePath(QStringLiteral("Locks.java"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("class Locks {}\n");
    return path;
}

void tst_LockPanels::panels_follow_lock_keys_pressed_in_the_document()
{
    MainWindowFixture fixture;
    frmPad *document = OpenFocused(fixture, LockFile());
    QVERIFY(document);
    QLabel *caps = document->StatusBar()->Panel(StatusPanel::CapsLock);
    QLabel *num = document->StatusBar()->Panel(StatusPanel::NumLock);
    QTRY_VERIFY(!caps->isEnabled());

    Press("Caps_Lock");
    QTRY_VERIFY(caps->isEnabled());
    Press("Num_Lock");
    QTRY_VERIFY(num->isEnabled());
    QVERIFY(caps->isEnabled());
    Press("Caps_Lock");
    QTRY_VERIFY(!caps->isEnabled());
    Press("Num_Lock");
    QTRY_VERIFY(!num->isEnabled());
}

void tst_LockPanels::panels_catch_up_when_the_document_regains_focus()
{
    MainWindowFixture fixture;
    frmPad *document = OpenFocused(fixture, LockFile());
    QVERIFY(document);
    QLabel *caps = document->StatusBar()->Panel(StatusPanel::CapsLock);
    QTRY_VERIFY(!caps->isEnabled());

    // Caps Lock pressed while another window has the keyboard.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    Press("Caps_Lock");
    fixture.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    document->Text1()->setFocus();
    QTRY_VERIFY(caps->isEnabled());
    Press("Caps_Lock");
    QTRY_VERIFY(!caps->isEnabled());
}

QTEST_MAIN(tst_LockPanels)
#include "tst_LockPanels.moc"
