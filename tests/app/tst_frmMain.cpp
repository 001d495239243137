#include "frame/Application.h"
#include "commands/CommandMenus.h"
#include "widgets/ImageList.h"
#include "settings/SettingsStore.h"
#include "settings/modUtility.h"
#include "app/frmMain.h"
#include "editor/OpenDocuments.h"
#include "editor/frmPad.h"
#include "platform/InstanceChannel.h"
#include "platform/modAPI.h"
#include "support/ModalAnswer.h"
#include "support/ToolbarGroups.h"
#include "support/TestEnvironment.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QToolBar>
#include <QUrl>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

QSize ScreenTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return {int(std::lround(screen->geometry().width() * 1440.0 / screen->logicalDotsPerInchX())),
            int(std::lround(screen->geometry().height() * 1440.0 / screen->logicalDotsPerInchY()))};
}

double TwipsPerPixelX()
{
    return 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchX();
}

QString Setting(const char *key)
{
    return SettingsStore::Program().GetSetting(QStringLiteral("Window Settings"), QString::fromLatin1(key), QStringLiteral("<absent>"));
}

QStringList MenuCaptions(QMenu *menu)
{
    QStringList captions;
    for (QAction *item : menu->actions()) {
        if (item->isSeparator())
            captions.append(QStringLiteral("-"));
        else
            captions.append(item->text() + (item->shortcut().isEmpty() ? QString() : QLatin1Char('|') + item->shortcut().toString()));
    }
    return captions;
}

} // namespace

class tst_frmMain : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<Application> program;
    std::unique_ptr<frmMain> window;

    frmMain &Start(const QString &commandLine = QString())
    {
        window = std::make_unique<frmMain>();
        window->Load(commandLine.isEmpty() ? QStringList() : QStringList{commandLine});
        window->show();
        return *window;
    }

private Q_SLOTS:
    void init();
    void cleanup();
    void first_start_takes_sixty_percent_maximised();
    void stored_geometry_data();
    void stored_geometry();
    void closing_in_normal_state_saves_bounds_in_order();
    void closing_maximised_keeps_earlier_bounds();
    void toolbar_buttons_and_their_states();
    void menus_have_their_captions_and_shortcuts();
    void image_list_never_gives_an_empty_picture();
    void sdk_folder_goes_in_front_of_path();
    void default_folder_becomes_working_folder();
    void command_line_file_opens();
    void handed_over_file_brings_the_window_back();
    void dropped_files_open_in_order();
    void empty_temp_folder_is_removed_at_shutdown();
    void cancel_at_a_save_prompt_stops_shutdown();
    void settings_problem_is_shown_once_beside_the_window();
};

void tst_frmMain::init()
{
    environment = std::make_unique<TestEnvironment>();
    program = std::make_unique<Application>();
}

void tst_frmMain::cleanup()
{
    for (frmPad *document : Application::Current().Documents().All())
        document->SetModified(false);
    window.reset();
    program.reset();
    environment.reset();
}

void tst_frmMain::first_start_takes_sixty_percent_maximised()
{
    frmMain &main = Start();
    const QSize screen = ScreenTwips();
    QVERIFY(main.isMaximized());
    const QRect normal = main.normalGeometry();
    const double scale = TwipsPerPixelX();
    QCOMPARE(normal.width(), int(std::nearbyint(std::nearbyint(0.6 * screen.width()) / scale)));
    QCOMPARE(main.pos().x() == 0 || normal.x() > 0, true);
    QCOMPARE(main.windowTitle(), QStringLiteral("Korvel"));
}

void tst_frmMain::stored_geometry_data()
{
    const QSize screen = ScreenTwips();
    const double scale = TwipsPerPixelX();
    const int defaultWidth = int(std::nearbyint(std::nearbyint(0.6 * screen.width()) / scale));
    QTest::addColumn<QString>("storedWidth");
    QTest::addColumn<int>("expectedWidth");
    QTest::newRow("stored_width_used") << "9000" << int(std::nearbyint(9000 / scale));
    QTest::newRow("width_zero_gives_default") << "0" << defaultWidth;
    QTest::newRow("width_of_screen_gives_default") << QString::number(screen.width()) << defaultWidth;
    QTest::newRow("width_one_below_screen_kept") << QString::number(screen.width() - 1)
                                                  << int(std::nearbyint((screen.width() - 1) / scale));
    QTest::newRow("width_not_a_number") << "wide" << defaultWidth;
}

void tst_frmMain::stored_geometry()
{
    QFETCH(QString, storedWidth);
    QFETCH(int, expectedWidth);
    SettingsStore &store = SettingsStore::Program();
    store.SaveSetting(QStringLiteral("Window Settings"), QStringLiteral("WindowWidth"), storedWidth);
    store.SaveSetting(QStringLiteral("Window Settings"), QStringLiteral("WindowHeight"), QStringLiteral("4500"));
    store.SaveSetting(QStringLiteral("Window Settings"), QStringLiteral("WindowLeft"), QStringLiteral("1500"));
    store.SaveSetting(QStringLiteral("Window Settings"), QStringLiteral("WindowTop"), QStringLiteral("750"));
    store.SaveSetting(QStringLiteral("Window Settings"), QStringLiteral("WindowState"), QStringLiteral("False"));
    frmMain &main = Start();
    const double scale = TwipsPerPixelX();
    QVERIFY(!main.isMaximized());
    QCOMPARE(main.width(), expectedWidth);
    QCOMPARE(main.height(), int(std::nearbyint(4500 / (1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchY()))));
    QCOMPARE(main.x(), int(std::nearbyint(1500 / scale)));
}

void tst_frmMain::closing_in_normal_state_saves_bounds_in_order()
{
    SettingsStore::Program().SaveSetting(QStringLiteral("Window Settings"), QStringLiteral("WindowState"), QStringLiteral("False"));
    frmMain &main = Start();
    main.resize(640, 400);
    main.move(30, 20);
    QVERIFY(main.close());
    const double scale = TwipsPerPixelX();
    QCOMPARE(Setting("WindowState"), QStringLiteral("False"));
    QCOMPARE(Setting("WindowWidth"), QString::number(std::lround(640 * scale)));
    QCOMPARE(Setting("WindowLeft"), QString::number(std::lround(30 * scale)));
    QStringList keys;
    for (const auto &entry : SettingsStore::Program().GetAllSettings(QStringLiteral("Window Settings")))
        keys.append(entry.first);
    QCOMPARE(keys, QStringList({"WindowState", "WindowHeight", "WindowWidth", "WindowLeft", "WindowTop"}));
}

void tst_frmMain::closing_maximised_keeps_earlier_bounds()
{
    SettingsStore &store = SettingsStore::Program();
    store.SaveSetting(QStringLiteral("Window Settings"), QStringLiteral("WindowWidth"), QStringLiteral("7000"));
    frmMain &main = Start();
    QVERIFY(main.isMaximized());
    QVERIFY(main.close());
    QCOMPARE(Setting("WindowState"), QStringLiteral("True"));
    QCOMPARE(Setting("WindowWidth"), QStringLiteral("7000"));
    QCOMPARE(Setting("WindowHeight"), QStringLiteral("<absent>"));
}

void tst_frmMain::toolbar_buttons_and_their_states()
{
    frmMain &main = Start();
    QStringList names;
    QStringList pictures;
    for (QAction *button : main.Toolbar()->actions()) {
        QVERIFY2(button->isSeparator() == button->objectName().startsWith(u"tbrSeparator"), qPrintable(button->objectName()));
        names.append(button->objectName());
        for (const QString &key : ImageListKeys()) {
            if (!button->isSeparator() && button->icon().cacheKey() == ListImagePicture(key).cacheKey())
                pictures.append(key);
        }
    }
    QCOMPARE(names, QStringList({"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs", "mnuFileClose",
                                 "tbrSeparator(6)", "mnuEditFind", "tbrSeparator(8)", "mnuEditCut", "mnuEditCopy",
                                 "mnuEditPaste", "tbrSeparator(12)", "mnuToolsCompile", "mnuToolsRunApp",
                                 "mnuToolsViewApplet", "tbrSeparator(16)", "mnuHelpJava", "tbrSeparator(18)",
                                 "mnuToolsViewPage", "tbrSeparator(20)", "mnuHTMLHyperlink", "mnuHTMLImage",
                                 "mnuHTMLSpectrum", "cmdInsertJavaApplet"}));
    QCOMPARE(pictures, QStringList({"new", "open", "save", "saveas", "close", "find", "cut", "copy", "paste", "compile",
                                    "runapp", "vwapplet", "help", "viewpage", "link", "image", "color", "java"}));
    const CommandMenus &buttons = main.Menus();
    QCOMPARE(buttons.Action("mnuHelpJava")->toolTip(), QStringLiteral("Online Java Documentation"));
    QCOMPARE(buttons.Action("cmdInsertJavaApplet")->toolTip(), QStringLiteral("Insert Java Applet"));
    QCOMPARE(buttons.Action("mnuFileSaveAs")->toolTip(), QStringLiteral("Save As"));

    // No document: Save to Paste disabled, the Java and Web groups hidden.
    QVERIFY(buttons.Action("mnuFileNew")->isEnabled() && buttons.Action("mnuFileOpen")->isEnabled());
    for (const QString &name : DocumentGroup)
        QVERIFY2(!buttons.Action(name)->isEnabled(), qPrintable(name));
    for (const QString &name : JavaGroup + WebGroup)
        QVERIFY2(!buttons.Action(name)->isVisible(), qPrintable(name));

    main.SetToolbarState(ToolbarState::Java);
    for (const QString &name : DocumentGroup)
        QVERIFY2(buttons.Action(name)->isEnabled(), qPrintable(name));
    for (const QString &name : JavaGroup)
        QVERIFY2(buttons.Action(name)->isVisible(), qPrintable(name));
    for (const QString &name : WebGroup)
        QVERIFY2(!buttons.Action(name)->isVisible(), qPrintable(name));
    main.SetToolbarState(ToolbarState::Web);
    for (const QString &name : JavaGroup)
        QVERIFY2(!buttons.Action(name)->isVisible(), qPrintable(name));
    for (const QString &name : WebGroup)
        QVERIFY2(buttons.Action(name)->isVisible(), qPrintable(name));
    QVERIFY(main.txtTemp() != nullptr && !main.txtTemp()->isVisible());

    // A screen reader names every button by its tooltip.
    for (QAction *button : main.Toolbar()->actions()) {
        if (button->isSeparator())
            continue;
        QWidget *widget = main.Toolbar()->widgetForAction(button);
        const QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(reader, qPrintable(button->objectName()));
        QCOMPARE(reader->text(QAccessible::Name), button->toolTip());
    }
}

void tst_frmMain::menus_have_their_captions_and_shortcuts()
{
    frmMain &main = Start();
    QStringList bar;
    for (QAction *menu : main.menuBar()->actions())
        bar.append(menu->objectName() + QLatin1Char('|') + menu->text());
    QCOMPARE(bar, QStringList({"mnuFile|&File", "mnuTools|&Tools", "mnuHelp|&Help"}));
    QCOMPARE(MenuCaptions(main.Menus().Menu("mnuFile")).mid(0, 4), QStringList({"&New...|Ctrl+N", "&Open...|Ctrl+O", "-", "E&xit"}));
    QCOMPARE(MenuCaptions(main.Menus().Menu("mnuTools")), QStringList({"&Start Command Prompt...|F8", "-", "&Options..."}));
    QStringList help;
    for (QAction *item : main.Menus().Menu("mnuHelp")->actions())
        help.append(item->objectName() + (item->isVisible() ? QString() : QStringLiteral(" hidden")));
    QCOMPARE(help, QStringList({"mnuHelpJava hidden", "mnuHelpServlet hidden", "mnuHelpSep hidden", "mnuHelpAbout"}));
    QCOMPARE(main.Menus().Action("mnuHelpJava")->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(main.Menus().Action("mnuHelpAbout")->text(), QStringLiteral("&About Korvel..."));
    for (QAction *item : main.Menus().RecentItems())
        QVERIFY(!item->isVisible());
}

void tst_frmMain::image_list_never_gives_an_empty_picture()
{
    const QStringList keys = ImageListKeys();
    QCOMPARE(keys.size(), 23);
    QCOMPARE(keys.first(), QStringLiteral("new"));
    QCOMPARE(keys.last(), QStringLiteral("refresh"));
    for (const QString &key : keys) {
        const QIcon picture = ListImagePicture(key);
        QVERIFY2(!picture.isNull() && !picture.pixmap(16, 16).isNull(), qPrintable(key));
    }
    QVERIFY(!ListImagePicture(QStringLiteral("no such key")).isNull());
}

void tst_frmMain::sdk_folder_goes_in_front_of_path()
{
    const QByteArray oldPath = qgetenv("PATH");
    SettingsStore::Program().SaveSetting(QStringLiteral("Java"), QStringLiteral("JavaDir"), QStringLiteral("/opt/sdk/bin"));
    qputenv("PATH", "/usr/bin:/opt/sdk/bin:/bin");
    Start();
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", oldPath);
    QCOMPARE(path, QByteArray("/opt/sdk/bin:/usr/bin:/bin"));
}

void tst_frmMain::default_folder_becomes_working_folder()
{
    const QString folder = environment->Folder() + QStringLiteral("java work");
    QVERIFY(QDir().mkpath(folder));
    SettingsStore::Program().SaveSetting(QStringLiteral("Default Directory"), QStringLiteral("Other"), folder);
    Start();
    QCOMPARE(QDir::currentPath(), folder);
    window.reset();

    SettingsStore::Program().SaveSetting(QStringLiteral("Default Directory"), QStringLiteral("Other"), folder + QStringLiteral("/gone"));
    Start();
    QCOMPARE(QDir::currentPath() + QLatin1Char('/'), modAPI::HomeFolder());
}

void tst_frmMain::command_line_file_opens()
{
    const QString path = environment->WriteFile(QStringLiteral("Hello.java"), "class Hello {}\n");
    frmMain &main = Start(path);
    QCOMPARE(Application::Current().Documents().All().size(), 1);
    frmPad *document = Application::Current().Documents().All().constFirst();
    QCOMPARE(document->Caption(), path);
    QCOMPARE(document->Environment(), DocumentEnvironment::Java);
    // The document's shown menus replace the frame's.
    const QList<QMenu *> &menus = document->Menus().Bar();
    QCOMPARE(main.menuBar()->actions().size(),
             std::count_if(menus.begin(), menus.end(), [](QMenu *menu) { return menu->menuAction()->isVisible(); }));
    QCOMPARE(main.menuBar()->actions().constFirst(), document->Menus().Menu("mnuFile")->menuAction());
    QCOMPARE(main.windowTitle(), QStringLiteral("Korvel - [") + path + QLatin1Char(']'));
    QVERIFY(main.Menus().Action("mnuToolsCompile")->isVisible());

    QString message;
    AnswerMessageBox(QMessageBox::Ok, &message);
    window.reset();
    Start(environment->Folder() + QStringLiteral("missing.java"));
    QCOMPARE(message, QStringLiteral("Error opening file: ") + environment->Folder() + QStringLiteral("missing.java"));
    QVERIFY(Application::Current().Documents().IsEmpty());
}

void tst_frmMain::handed_over_file_brings_the_window_back()
{
    // A later start hands its file over and ends: the file must open where the user sees it,
    // not in a window left minimised behind the terminal it was asked from.
    frmMain &main = Start();
    QVERIFY(main.ListenForRequests());
    main.showMinimized();
    QTRY_VERIFY(main.isMinimized());
    const QString path = environment->WriteFile(QStringLiteral("notes.txt"), "notes\n");
    QCOMPARE(SendToRunningInstance({QStringLiteral("open(") + path + QLatin1Char(')')}), QList<bool>{true});
    QTRY_VERIFY(Application::Current().Documents().WithFile(path) != nullptr);
    QVERIFY(!main.isMinimized());
    QVERIFY(main.isMaximized()); // back in the state it had before
}

void tst_frmMain::dropped_files_open_in_order()
{
    frmMain &main = Start();
    QList<QUrl> urls;
    for (const char *name : {"one.txt", "two.java", "three.html"})
        urls.append(QUrl::fromLocalFile(environment->WriteFile(QString::fromLatin1(name), "x\n")));
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &drop);
    QTRY_COMPARE(Application::Current().Documents().All().size(), 3);
    QCOMPARE(Application::Current().Documents().All().at(0)->Caption(), urls.at(0).toLocalFile());
    QCOMPARE(Application::Current().Documents().All().at(2)->Caption(), urls.at(2).toLocalFile());
    QCOMPARE(Application::Current().Documents().All().at(2)->Environment(), DocumentEnvironment::Web);

    QMimeData text;
    text.setText(QStringLiteral("just text"));
    QDropEvent textDrop(QPointF(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(main.Toolbar(), &textDrop);
    QCOMPARE(Application::Current().Documents().All().size(), 3);
}

void tst_frmMain::empty_temp_folder_is_removed_at_shutdown()
{
    const QString folder = modAPI::PerUserTempFolder(true);
    QVERIFY(!folder.isEmpty());
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFileDevice::Permissions());
    QFile kept(folder + QStringLiteral("runapp0.bat"));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();
    Start().close();
    QVERIFY(QFileInfo(folder).isDir()); // a folder with files stays
    window.reset();
    QVERIFY(kept.remove());
    Start().close();
    QVERIFY(!QFileInfo::exists(folder));
}

void tst_frmMain::settings_problem_is_shown_once_beside_the_window()
{
    QVERIFY(QDir().mkpath(environment->SettingsPath())); // a folder where the file should be
    frmMain &main = Start();
    const auto warnings = [&main] {
        int count = 0;
        for (const QMessageBox *box : main.findChildren<QMessageBox *>())
            count += box->isVisible() && !box->isModal() && box->text().contains(QStringLiteral("is not a regular file"));
        return count;
    };
    QTRY_COMPARE(warnings(), 1);
    QVERIFY(!GetBoolSetting(SettingKeys::JSPEnabled));
    QVERIFY(!SettingsStore::Program().SaveSetting(QStringLiteral("Java"), QStringLiteral("JSP Enabled"), QStringLiteral("True")));
    QCoreApplication::processEvents();
    QCOMPARE(warnings(), 1);
    QVERIFY(QFileInfo(environment->SettingsPath()).isDir());
}

void tst_frmMain::cancel_at_a_save_prompt_stops_shutdown()
{
    frmMain &main = Start();
    const QString first = environment->WriteFile(QStringLiteral("a.txt"), "a\n");
    const QString second = environment->WriteFile(QStringLiteral("b.txt"), "b\n");
    main.Load({first, second});
    QCOMPARE(Application::Current().Documents().All().size(), 2);
    for (frmPad *document : Application::Current().Documents().All())
        document->SetModified(true);
    // No for the first, Cancel for the second: nothing closes, nothing is saved.
    AnswerMessageBoxes({QMessageBox::No, QMessageBox::Cancel});
    QVERIFY(!main.close());
    QCOMPARE(Application::Current().Documents().All().size(), 2);
    QCOMPARE(Setting("WindowState"), QStringLiteral("<absent>"));
}

QTEST_MAIN(tst_frmMain)
#include "tst_frmMain.moc"
