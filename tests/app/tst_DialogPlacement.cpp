#include "app/frmAbout.h"
#include "color/frmColor.h"
#include "find/frmFind.h"
#include "options/frmOptions.h"
#include "settings/SettingsStore.h"
#include "support/DocumentWindows.h"
#include "support/ModalAnswer.h"
#include "wizard/frmNewFile.h"

#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include <functional>

// Where the dialogs stand and how large their frames are on a real X server, bare and under
// openbox, whose frame and title bar come around the window's inside.
class tst_DialogPlacement : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;

    // How far the centre of window's frame lies from the screen's centre.
    static int OffCentre(const QWidget *window)
    {
        const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
        return (window->frameGeometry().center() - centre).manhattanLength();
    }
    static QString Described(const QRect &frame)
    {
        return QStringLiteral("frame %1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    }
    // Under openbox the window must really have a frame of the window manager's, or the run
    // with a window manager proves nothing.
    static bool FramedAsExpected(const QWidget *window)
    {
        const bool managed = !qEnvironmentVariableIsEmpty("KORVEL_WINDOW_MANAGER");
        return managed == (window->frameGeometry().height() > window->height());
    }
    // Waits until a window manager has framed window and it stands centred, or has stopped
    // short of that: the test then judges where it stands.
    static void Settle(QWidget *window)
    {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const bool settled =
            QTest::qWaitFor([window] { return FramedAsExpected(window) && OffCentre(window) <= 1; }, 2000);
        Q_UNUSED(settled);
    }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void dialogs_stand_centred_on_the_screen_data();
    void dialogs_stand_centred_on_the_screen();
    void new_file_keeps_one_size_for_every_class_kind();
    void find_window_frame_has_its_heights_beside_the_main_window();
};

void tst_DialogPlacement::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on an X server (with-xvfb.sh)");
}

void tst_DialogPlacement::init()
{
    fixture = std::make_unique<MainWindowFixture>();
    SettingsStore::Program().SaveSetting(QStringLiteral("Java"), QStringLiteral("JSP Enabled"), QStringLiteral("True"));
    // A small main window in a corner, so its centre is far from the screen's.
    fixture->window.showNormal();
    fixture->window.setGeometry(40, 60, 500, 360);
    QVERIFY(QTest::qWaitForWindowExposed(&fixture->window));
    QTRY_VERIFY(fixture->window.frameGeometry().center().x() < 400);
}

void tst_DialogPlacement::cleanup()
{
    delete frmFind::Instance();
    fixture.reset();
}

void tst_DialogPlacement::dialogs_stand_centred_on_the_screen_data()
{
    QTest::addColumn<std::function<void(QWidget *)>>("open");
    QTest::newRow("new_file") << std::function<void(QWidget *)>(&frmNewFile::ShowNewFile);
    QTest::newRow("options") << std::function<void(QWidget *)>(&frmOptions::Open);
    QTest::newRow("spectrum") << std::function<void(QWidget *)>([](QWidget *) { frmColor::Start(QString()); });
    QTest::newRow("about") << std::function<void(QWidget *)>([](QWidget *owner) { frmAbout(owner).exec(); });
}

void tst_DialogPlacement::dialogs_stand_centred_on_the_screen()
{
    QFETCH(std::function<void(QWidget *)>, open);
    QRect frame;
    bool framed = false;
    WhenModal<QDialog>([&](QDialog *dialog) {
        Settle(dialog);
        frame = dialog->frameGeometry();
        framed = FramedAsExpected(dialog);
        dialog->reject();
    });
    fixture->window.activateWindow();
    open(&fixture->window);
    QVERIFY(framed);
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    QVERIFY2((frame.center() - centre).manhattanLength() <= 1, qPrintable(Described(frame)));
}

// The frame stays one size and in one place whichever kind is chosen, so OK and Cancel stay
// under the mouse.
void tst_DialogPlacement::new_file_keeps_one_size_for_every_class_kind()
{
    QStringList frames;
    QList<QPoint> buttons;
    WhenModal<frmNewFile>([&](frmNewFile *dialog) {
        Settle(dialog);
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"));
        for (const char *kind : {"optApplication", "optApplet", "optServlet", "optJSPTag", "optApplication"}) {
            dialog->findChild<QRadioButton *>(QLatin1String(kind))->click();
            // Each level of nested layouts posts its request to the next one up; deliver
            // them all, so the dialog has taken the size its contents now ask for.
            for (int level = 0; level < 8; ++level)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            frames.append(Described(dialog->frameGeometry()));
            buttons.append(ok->mapToGlobal(QPoint()));
        }
        dialog->reject();
    });
    frmNewFile::ShowNewFile(&fixture->window);
    QCOMPARE(frames.size(), 5);
    for (int index = 1; index < frames.size(); ++index) {
        QCOMPARE(frames.at(index), frames.at(0));
        QCOMPARE(buttons.at(index), buttons.at(0));
    }
}

// The outer heights of Find and Replace, the frame included, and the frame's corner at the
// middle of the main window, three tenths down.
void tst_DialogPlacement::find_window_frame_has_its_heights_beside_the_main_window()
{
    frmPad *document = ShowUntitledDocument();
    frmFind *window = frmFind::Start(*document, FindMode::Find);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(FramedAsExpected(window));
    QTRY_COMPARE(window->frameGeometry().height(), 137);
    const QRect main = fixture->window.frameGeometry();
    const QPoint corner(main.left() + main.width() / 2, main.top() + int(0.3 * main.height()));
    QCOMPARE(window->frameGeometry().topLeft(), corner);

    frmFind::Start(*document, FindMode::Replace);
    QTRY_COMPARE(window->frameGeometry().height(), 169);
    frmFind::Start(*document, FindMode::Find);
    QTRY_COMPARE(window->frameGeometry().height(), 137);
    QCOMPARE(window->frameGeometry().topLeft(), corner);
}

QTEST_MAIN(tst_DialogPlacement)
#include "tst_DialogPlacement.moc"
