#include "document/EditBuffer.h"
#include "editor/PreviewPane.h"
#include "preview/PreviewBrowser.h"
#include "support/DocumentWindows.h"
#include "support/LoadedPreview.h"

#include <QAccessible>
#include <QProcess>
#include <QScreen>
#include <QWindow>

// The preview inside the main window on a real X server, bare and under a window manager
// (openbox): the first preview leaves the main window as it was, and keys pressed with
// xdotool reach the menus and the editor's commands while the page has the focus.
class tst_PreviewWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void first_preview_keeps_the_main_window();
    void keys_work_with_the_focus_in_the_preview_data();
    void keys_work_with_the_focus_in_the_preview();
    void typing_reaches_the_page();

private:
    // Whether program ran and exited with 0; its standard output goes to *output.
    static bool Run(const QString &program, const QStringList &arguments, QString *output = nullptr);
    static QString WindowManagerState(const QWindow *window);
    // Clicks into the middle of the page, as the user gives it the keyboard.
    static bool ClickInto(PreviewBrowser *browser);
    static QStringList HiddenAccessibleWindows();
};

void tst_PreviewWindow::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on an X server (with-xvfb.sh)");
    for (const char *tool : {"xdotool", "xprop"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
    QCoreApplication::addLibraryPath(QStringLiteral(KORVEL_PREVIEW_DIR));
}

bool tst_PreviewWindow::Run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output != nullptr)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return true;
}

// The states the window manager has put on the window, as it tells other programs.
QString tst_PreviewWindow::WindowManagerState(const QWindow *window)
{
    QString state;
    Run(QStringLiteral("xprop"),
        {QStringLiteral("-id"), QString::number(window->winId()), QStringLiteral("_NET_WM_STATE")}, &state);
    return state;
}

bool tst_PreviewWindow::ClickInto(PreviewBrowser *browser)
{
    QWidget *view = browser->Widget();
    const QPoint inside = view->mapToGlobal(view->rect().center());
    return Run(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QString::number(inside.x()), QString::number(inside.y()),
                QStringLiteral("click"), QStringLiteral("1")})
        && QTest::qWaitFor([view] {
               return QApplication::focusWidget() != nullptr && view->isAncestorOf(QApplication::focusWidget());
           });
}

// The windows of the accessibility tree that a user cannot see.
QStringList tst_PreviewWindow::HiddenAccessibleWindows()
{
    QStringList hidden;
    QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
    for (int index = 0; application != nullptr && index < application->childCount(); ++index) {
        QAccessibleInterface *window = application->child(index);
        if (window != nullptr && window->state().invisible)
            hidden.append(window->text(QAccessible::Name));
    }
    return hidden;
}

void tst_PreviewWindow::first_preview_keeps_the_main_window()
{
    // Only a window manager keeps a maximised state, and loses it when the window is made anew.
    const bool managed = !qEnvironmentVariableIsEmpty("KORVEL_WINDOW_MANAGER");
    MainWindowFixture fixture;
    QWindow *window = fixture.window.windowHandle();
    if (managed) {
        fixture.window.showMaximized();
        QTRY_VERIFY(WindowManagerState(window).contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT")));
        QTRY_VERIFY(fixture.window.isMaximized());
        QTRY_COMPARE(fixture.window.frameGeometry(), window->screen()->availableGeometry());
    }
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
    const WId id = window->winId();
    const QRect frame = fixture.window.frameGeometry();
    QVERIFY(HiddenAccessibleWindows().isEmpty());

    QVERIFY(ShowLoadedPreview(fixture, "<title>page</title><p>words</p>") != nullptr);
    QCOMPARE(fixture.window.windowHandle(), window);
    QCOMPARE(window->winId(), id);
    QCOMPARE(fixture.window.frameGeometry(), frame);
    if (managed) {
        QVERIFY(fixture.window.isMaximized());
        QVERIFY(WindowManagerState(window).contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT")));
    }
    QCOMPARE(HiddenAccessibleWindows(), QStringList());
}

void tst_PreviewWindow::keys_work_with_the_focus_in_the_preview_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("menu"); // the menu the keys open, "" for a command
    QTest::newRow("alt_f_opens_the_file_menu") << "alt+f"
                                               << "mnuFile";
    QTest::newRow("alt_m_opens_the_html_menu") << "alt+m"
                                               << "mnuHTML";
    QTest::newRow("ctrl_h_inserts_a_hyperlink") << "ctrl+h"
                                                << "";
}

void tst_PreviewWindow::keys_work_with_the_focus_in_the_preview()
{
    QFETCH(QString, keys);
    QFETCH(QString, menu);
    MainWindowFixture fixture;
    fixture.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    frmPad *document = ShowLoadedPreview(fixture, "<title>page</title><p>words</p>");
    QVERIFY(document != nullptr);
    QVERIFY(ClickInto(document->picPreview()->Browser()));

    const QString text = document->Buffer().Text();
    QVERIFY(Run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}));
    if (!menu.isEmpty()) {
        QTRY_COMPARE(QApplication::activePopupWidget(), document->Menus().Menu(menu));
        QVERIFY(Run(QStringLiteral("xdotool"),
                    {QStringLiteral("key"), QStringLiteral("Escape"), QStringLiteral("Escape")}));
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    } else {
        QTRY_VERIFY(document->Buffer().Text().contains(QLatin1String("<a href")));
        QVERIFY(document->Buffer().Text() != text);
    }
}

void tst_PreviewWindow::typing_reaches_the_page()
{
    MainWindowFixture fixture;
    fixture.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    frmPad *document = ShowLoadedPreview(fixture,
                                   "<title>page</title><body style=\"margin:0\">"
                                   "<textarea style=\"width:100%;height:100vh\" "
                                   "oninput=\"document.title = this.value\"></textarea></body>");
    QVERIFY(document != nullptr);
    PreviewBrowser *browser = document->picPreview()->Browser();
    QVERIFY(ClickInto(browser));
    QVERIFY(Run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("typed")}));
    QTRY_COMPARE(browser->Widget()->property("title").toString(), QStringLiteral("typed"));
    QVERIFY(!document->Buffer().Text().contains(QLatin1String("typed")));
}

QTEST_MAIN(tst_PreviewWindow)
#include "tst_PreviewWindow.moc"
