#include "app/SettingsStore.h"
#include "options/frmOptions.h"
#include "support/TestEnvironment.h"

#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QtTest>

// The refresh delay typed through a real X server on a French keyboard, where every digit
// takes Shift and the unshifted keys give punctuation and letters.
class tst_frmOptionsX11 : public QObject {
    Q_OBJECT

    static void Run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
    }

private Q_SLOTS:
    void initTestCase();
    void shifted_digits_are_typed_and_nothing_else();
};

void tst_frmOptionsX11::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on an X server (xvfb-run)");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is needed");
    Run(QStringLiteral("setxkbmap"), {QStringLiteral("fr")});
    QProcess query;
    query.start(QStringLiteral("setxkbmap"), {QStringLiteral("-query")});
    QVERIFY(query.waitForFinished(10000));
    QVERIFY(QString::fromLatin1(query.readAll()).contains(QRegularExpression(QStringLiteral("layout:\\s+fr\\b"))));
}

void tst_frmOptionsX11::shifted_digits_are_typed_and_nothing_else()
{
    TestEnvironment environment;
    frmOptions dialog;
    dialog.TabStrip->setCurrentIndex(3);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    dialog.txtRefreshDelay->setFocus();
    QTRY_COMPARE(dialog.txtRefreshDelay->selectedText(), QStringLiteral("2000"));
    // "&" and "é" are the unshifted keys of 1 and 2 on this layout.
    Run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                                    QStringLiteral("0&é1a2;3")});
    QTRY_COMPARE(dialog.txtRefreshDelay->text(), QStringLiteral("0123"));
    Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(SettingsStore::Program().GetSetting(QStringLiteral("Web"), QStringLiteral("RefreshDelay"), QString()),
             QStringLiteral("123"));
}

QTEST_MAIN(tst_frmOptionsX11)
#include "tst_frmOptionsX11.moc"
