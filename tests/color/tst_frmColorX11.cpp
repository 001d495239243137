#include "color/ColourPick.h"
#include "color/frmColor.h"
#include "support/TestEnvironment.h"

#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QtTest>

// The picker typed into through a real X server: xdotool sends the keys, with Shift for the
// upper-case hex digits, as a keyboard would.
class tst_frmColorX11 : public QObject {
    Q_OBJECT

    static void Xdotool(const QStringList &arguments)
    {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), arguments);
        QVERIFY(xdotool.waitForFinished(10000));
        QCOMPARE(xdotool.exitCode(), 0);
    }

private Q_SLOTS:
    void initTestCase();
    void typed_keys_reach_the_boxes();
};

void tst_frmColorX11::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on an X server (xvfb-run)");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is needed");
}

void tst_frmColorX11::typed_keys_reach_the_boxes()
{
    TestEnvironment environment;
    environment.UseHTMLCase(false);
    ColourPick pick(QStringLiteral("green"));
    frmColor window(pick);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QLineEdit *red = window.txtRGB(0);
    red->setFocus();
    QTRY_COMPARE(red->selectedText(), QStringLiteral("0")); // the whole box, on taking the focus
    Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("3x00")});
    QTRY_COMPARE(red->text(), QStringLiteral("255"));
    QCOMPARE(window.hsbRGB(0)->value(), 255);
    QTRY_COMPARE(window.txtHex()->text(), QStringLiteral("ff8000"));

    // Escape and Enter go first; the hex digits typed after them show they have been handled.
    Xdotool({QStringLiteral("key"), QStringLiteral("Escape"), QStringLiteral("Return"), QStringLiteral("KP_Enter")});
    window.txtHex()->setFocus();
    QTRY_COMPARE(window.txtHex()->selectedText(), QStringLiteral("ff8000"));
    Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("AbCdEf")});
    QTRY_COMPARE(window.hsbRGB(2)->value(), 0xef);
    QCOMPARE(window.txtHex()->text(), QStringLiteral("abcdef"));
    QCOMPARE(window.txtRGB(1)->text(), QStringLiteral("205"));
    QVERIFY(window.isVisible());
    QCOMPARE(window.result(), 0);
    QCOMPARE(pick.Result(), QString());
}

QTEST_MAIN(tst_frmColorX11)
#include "tst_frmColorX11.moc"
