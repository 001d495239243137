#include "settings/SettingsStore.h"
#include "frame/Application.h"
#include "options/frmOptions.h"
#include "support/ExternalTool.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStandardPaths>
#include <QTabWidget>
#include <QtTest>

// The refresh delay typed through a real X server on a French keyboard, where every digit
// takes Shift and the unshifted keys give punctuation and letters.
class tst_frmOptionsX11 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shifted_digits_are_typed_and_nothing_else();
    void spaces_chosen_by_keyboard_gives_the_slider_the_focus();
};

void tst_frmOptionsX11::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on an X server (xvfb-run)");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is needed");
    QVERIFY(RunTool(QStringLiteral("setxkbmap"), {QStringLiteral("fr")}, QString()).ok);
    const ToolRun query = RunTool(QStringLiteral("setxkbmap"), {QStringLiteral("-query")}, QString());
    QVERIFY(query.output.contains(QRegularExpression(QStringLiteral("layout:\\s+fr\\b"))));
}

void tst_frmOptionsX11::shifted_digits_are_typed_and_nothing_else()
{
    TestEnvironment environment;
    Application program;
    frmOptions dialog;
    dialog.TabStrip()->setCurrentIndex(3);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    dialog.txtRefreshDelay()->setFocus();
    QTRY_COMPARE(dialog.txtRefreshDelay()->selectedText(), QStringLiteral("2000"));
    // "&" and "é" are the unshifted keys of 1 and 2 on this layout.
    QVERIFY(RunTool(QStringLiteral("xdotool"),
                    {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("0&é1a2;3")},
                    QString()).ok);
    QTRY_COMPARE(dialog.txtRefreshDelay()->text(), QStringLiteral("0123"));
    QVERIFY(RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")}, QString()).ok);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(SettingsStore::Program().GetSetting(QStringLiteral("Web"), QStringLiteral("RefreshDelay"), QString()),
             QStringLiteral("123"));
}

// "Spaces:" chosen with an arrow key hands the focus to the slider, so the next arrows set
// the number of spaces instead of moving between the options.
void tst_frmOptionsX11::spaces_chosen_by_keyboard_gives_the_slider_the_focus()
{
    TestEnvironment environment;
    frmOptions dialog;
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.optIndent(0)->setFocus();
    QTRY_VERIFY(dialog.optIndent(0)->hasFocus());

    QVERIFY(RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Down")}, QString()).ok);
    QTRY_VERIFY(dialog.optIndent(1)->isChecked());
    QTRY_COMPARE(QApplication::focusWidget(), dialog.sldSpaces());
    const QStringList twice = {QStringLiteral("key"), QStringLiteral("Right"), QStringLiteral("Right")};
    QVERIFY(RunTool(QStringLiteral("xdotool"), twice, QString()).ok);
    QTRY_COMPARE(dialog.sldSpaces()->value(), 4);
    QCOMPARE(dialog.lblSpaces()->text(), QStringLiteral("4"));
    QVERIFY(dialog.optIndent(1)->isChecked());
    QCOMPARE(dialog.txtJavaSample()->toPlainText().section(QLatin1Char('\n'), 1, 1), QStringLiteral("    code;"));
}

QTEST_MAIN(tst_frmOptionsX11)
#include "tst_frmOptionsX11.moc"
