#include "javatools/frmCompile.h"
#include "javatools/frmRunApp.h"
#include "javatools/frmViewApplet.h"
#include "support/DocumentWindows.h"
#include "support/ModalAnswer.h"

#include <QScreen>
#include <QtTest>

// Where the Java tools' dialogs appear on a real X server, bare and under openbox: centred on
// the screen, wherever the main window stands.
class tst_JavaToolsPlacement : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;

    // How far the centre of window's frame lies from the screen's centre, once it is shown.
    static int OffCentre(QWidget *window)
    {
        const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
        return (window->frameGeometry().center() - centre).manhattanLength();
    }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup() { fixture.reset(); }
    void dialogs_are_centred_on_the_screen_data();
    void dialogs_are_centred_on_the_screen();
};

void tst_JavaToolsPlacement::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on an X server (with-xvfb.sh)");
}

void tst_JavaToolsPlacement::init()
{
    fixture = std::make_unique<MainWindowFixture>();
    // A small main window in a corner, so its centre is far from the screen's.
    fixture->window.showNormal();
    fixture->window.setGeometry(40, 60, 500, 360);
    QVERIFY(QTest::qWaitForWindowExposed(&fixture->window));
    QTRY_VERIFY(fixture->window.frameGeometry().center().x() < 400);
}

void tst_JavaToolsPlacement::dialogs_are_centred_on_the_screen_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("run_application") << "Run Application";
    QTest::newRow("view_applet") << "View Applet";
    QTest::newRow("debug_window") << "Debug Window";
}

void tst_JavaToolsPlacement::dialogs_are_centred_on_the_screen()
{
    QFETCH(QString, dialog);
    // A syntax error, so Compile shows the Debug Window.
    frmPad *document = OpenFile(fixture->environment.WriteFile(QStringLiteral("Foo.java"), "public class Foo { int x = ; }\n"));
    QVERIFY(document);
    int offCentre = -1;
    QRect frame;
    QString title;
    WhenModal<QDialog>([&](QDialog *window) {
        title = window->windowTitle();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The window manager may move the frame once more after mapping it.
        const bool settled = QTest::qWaitFor([window] { return OffCentre(window) <= 2; }, 2000);
        Q_UNUSED(settled); // judged below, with the frame in the message
        offCentre = OffCentre(window);
        frame = window->frameGeometry();
        window->reject();
    });
    if (dialog == QStringLiteral("Run Application")) {
        frmRunApp window(document, &fixture->window);
        window.exec();
    } else if (dialog == QStringLiteral("View Applet")) {
        frmViewApplet window(document, &fixture->window);
        window.exec();
    } else {
        frmCompile::Start(*document, RunType::Compile);
    }
    QCOMPARE(title, dialog);
    QVERIFY2(offCentre >= 0 && offCentre <= 2,
             qPrintable(QStringLiteral("frame %1,%2 %3x%4 is %5 px off the screen's centre")
                            .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()).arg(offCentre)));
}

QTEST_MAIN(tst_JavaToolsPlacement)
#include "tst_JavaToolsPlacement.moc"
