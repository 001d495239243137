#include "frame/Application.h"
#include "widgets/DeferredFileDialog.h"
#include "settings/SettingsStore.h"
#include "frame/modAction.h"
#include "document/EditBuffer.h"
#include "editor/PadStatusBar.h"
#include "editor/PreviewPane.h"
#include "document/FindHandler.h"
#include "support/DocumentWindows.h"
#include "support/ModalAnswer.h"
#include "support/StubOpener.h"
#include "support/ToolbarGroups.h"

#include <QAction>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

void EnableJsp(bool enabled)
{
    SettingsStore::Program().SaveSetting(QStringLiteral("Java"), QStringLiteral("JSP Enabled"),
                                         enabled ? QStringLiteral("True") : QStringLiteral("False"));
}

// Where the caret of the text area is drawn for a buffer offset.
QPoint PointOfOffset(frmPad *document, int offset)
{
    document->Buffer().SetSelStart(offset);
    return document->Text1()->cursorRect().center();
}

constexpr DocumentEnvironment Environments[] = {DocumentEnvironment::Text, DocumentEnvironment::Java, DocumentEnvironment::Web};
constexpr PreviewLayout Layouts[] = {PreviewLayout::None, PreviewLayout::Horizontal, PreviewLayout::Vertical};

QString EnvironmentItem(DocumentEnvironment environment)
{
    return QStringLiteral("mnuEnv(%1)").arg(static_cast<int>(environment));
}

QList<QMenu *> MenuBarMenus(const frmMain &main)
{
    QList<QMenu *> menus;
    for (QAction *item : main.menuBar()->actions())
        menus.append(item->menu());
    return menus;
}

} // namespace

// The document window driven through its own menus, status bar and text area.
class tst_frmPad : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;

private Q_SLOTS:
    void init();
    void cleanup();
    void numbers_are_never_reused();
    void environment_shows_its_menus_data();
    void environment_shows_its_menus();
    void options_apply_hides_servlet_in_web();
    void status_bar_clicks_data();
    void status_bar_clicks();
    void layout_follows_preview_state_data();
    void layout_follows_preview_state();
    void line_and_column_report_the_moving_end();
    void tab_stops_every_eight_columns();
    void go_to_line_data();
    void go_to_line();
    void text_change_marks_modified();
    void menus_and_toolbar_follow_the_active_document();
    void toolbar_follows_a_document_activated_without_the_focus();
    void out_of_range_values_become_zero();
    void program_commands_are_one_action_with_one_key();
    void document_keys_reach_the_active_document_only();
    void window_menu_lists_and_activates_documents();
    void control_f4_asks_before_closing();
    void dropped_files_open_as_documents_data();
    void dropped_files_open_as_documents();
};

void tst_frmPad::init()
{
    fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture->window));
}

void tst_frmPad::cleanup()
{
    fixture.reset();
}

void tst_frmPad::numbers_are_never_reused()
{
    const QString path = fixture->environment.WriteFile(QStringLiteral("first.txt"), "first\n");
    frmPad *opened = OpenFile(path);
    QVERIFY(opened);
    const int first = opened->ID();
    QCOMPARE(Application::Current().Documents().Find(QString::number(first)), opened);

    frmPad *untitled = ShowUntitledDocument();
    QCOMPARE(untitled->ID(), first + 1);
    QCOMPARE(untitled->Caption(), QStringLiteral("Untitled:") + QString::number(first + 1));
    QVERIFY(!untitled->HasFile());
    QVERIFY(opened->HasFile());
    untitled->SetID(99);
    QCOMPARE(untitled->ID(), first + 1);

    // Closing a document frees no number for the next one.
    opened->SubWindow()->close();
    QCOMPARE(Application::Current().Documents().Find(QString::number(first)), nullptr);
    QCOMPARE(ShowUntitledDocument()->ID(), first + 2);
    QCOMPARE(OpenFile(path)->ID(), first + 3);
}

void tst_frmPad::environment_shows_its_menus_data()
{
    QTest::addColumn<DocumentEnvironment>("environment");
    QTest::addColumn<bool>("jsp");
    QTest::addColumn<bool>("java");       // "&Java", Compile, Run Application, View Applet, Java documentation
    QTest::addColumn<bool>("web");        // "HT&ML", "&JSP", View Page
    QTest::addColumn<bool>("servlet");    // "&Servlet" and its documentation
    QTest::addColumn<bool>("separators"); // mnuToolsSep1 and mnuHelpSep
    QTest::newRow("text_hides_every_language_menu") << DocumentEnvironment::Text << false << false << false << false << false;
    QTest::newRow("text_hides_servlet_even_with_jsp") << DocumentEnvironment::Text << true << false << false << false << false;
    QTest::newRow("java_shows_java_and_its_tools") << DocumentEnvironment::Java << false << true << false << false << true;
    QTest::newRow("java_with_jsp_adds_servlet") << DocumentEnvironment::Java << true << true << false << true << true;
    QTest::newRow("web_shows_html_jsp_and_view_page") << DocumentEnvironment::Web << false << false << true << false << true;
    QTest::newRow("web_with_jsp_adds_servlet") << DocumentEnvironment::Web << true << false << true << true << true;
}

void tst_frmPad::environment_shows_its_menus()
{
    QFETCH(DocumentEnvironment, environment);
    QFETCH(bool, jsp);
    QFETCH(bool, java);
    QFETCH(bool, web);
    QFETCH(bool, servlet);
    QFETCH(bool, separators);
    EnableJsp(jsp);
    frmPad *document = ShowUntitledDocument(static_cast<DocumentEnvironment>((static_cast<int>(environment) + 1) % 3));
    document->Buffer().ReplaceSelection(QStringLiteral("kept\r\ntext"));
    QVERIFY(document->Modified());

    document->Menus().Action(EnvironmentItem(environment))->trigger();
    QCOMPARE(document->Environment(), environment);
    const CommandMenus &menus = document->Menus();
    QCOMPARE(Shown(menus.Menu("mnuJava")), java);
    QCOMPARE(menus.Action("mnuToolsCompile")->isVisible(), java);
    QCOMPARE(menus.Action("mnuToolsRunApp")->isVisible(), java);
    QCOMPARE(menus.Action("mnuToolsViewApplet")->isVisible(), java);
    QCOMPARE(menus.Action("mnuHelpJava")->isVisible(), java);
    QCOMPARE(Shown(menus.Menu("mnuHTML")), web);
    QCOMPARE(Shown(menus.Menu("mnuJSP")), web);
    QCOMPARE(menus.Action("mnuToolsViewPage")->isVisible(), web);
    QCOMPARE(Shown(menus.Menu("mnuServlet")), servlet);
    QCOMPARE(menus.Action("mnuHelpServlet")->isVisible(), servlet);
    QCOMPARE(menus.Action("mnuToolsSep1")->isVisible(), separators);
    QCOMPARE(menus.Action("mnuHelpSep")->isVisible(), java || servlet);

    for (const DocumentEnvironment each : Environments) {
        QCOMPARE(menus.Action(EnvironmentItem(each))->isChecked(), each == environment);
        QCOMPARE(document->StatusBar()->Bevel(EnvironmentPanel(each)), each == environment ? PanelBevel::Inset : PanelBevel::Raised);
    }
    for (const PreviewLayout each : Layouts)
        QCOMPARE(!document->StatusBar()->Panel(PreviewPanel(each))->isHidden(), environment == DocumentEnvironment::Web);
    const CommandMenus &buttons = fixture->window.Menus();
    QCOMPARE(buttons.Action("mnuToolsCompile")->isVisible(), environment == DocumentEnvironment::Java);
    QCOMPARE(buttons.Action("mnuToolsViewPage")->isVisible(), environment == DocumentEnvironment::Web);
    QCOMPARE(document->CommDlg()->defaultSuffix(), QStringList({"txt", "java", "htm"}).value(static_cast<int>(environment)));

    // The switch leaves the text and its changed state alone.
    QCOMPARE(document->Buffer().Text(), QStringLiteral("kept\r\ntext"));
    QVERIFY(document->Modified());
}

void tst_frmPad::options_apply_hides_servlet_in_web()
{
    EnableJsp(true);
    frmPad *web = ShowUntitledDocument(DocumentEnvironment::Web);
    frmPad *java = ShowUntitledDocument(DocumentEnvironment::Java);
    QVERIFY(Shown(web->Menus().Menu("mnuServlet")));
    QVERIFY(web->Menus().Action("mnuHelpSep")->isVisible());

    for (frmPad *document : Application::Current().Documents().All())
        document->UpdateSettings();
    QVERIFY(!Shown(web->Menus().Menu("mnuServlet")));
    QVERIFY(!web->Menus().Action("mnuHelpServlet")->isVisible());
    QVERIFY(web->Menus().Action("mnuHelpSep")->isVisible()); // left as the last switch set it
    QVERIFY(Shown(java->Menus().Menu("mnuServlet")));
    QVERIFY(java->Menus().Action("mnuHelpServlet")->isVisible());

    web->SetEnvironment(DocumentEnvironment::Web);
    QVERIFY(Shown(web->Menus().Menu("mnuServlet")));
    EnableJsp(false);
    java->UpdateSettings();
    QVERIFY(!Shown(java->Menus().Menu("mnuServlet")));
}

void tst_frmPad::status_bar_clicks_data()
{
    QTest::addColumn<QList<int>>("panels");
    QTest::addColumn<DocumentEnvironment>("environment");
    QTest::addColumn<PreviewLayout>("previewState");
    // Every row starts in the Web environment with the horizontal pane.
    QTest::newRow("text_panel") << QList<int>{4} << DocumentEnvironment::Text << PreviewLayout::Horizontal;
    QTest::newRow("java_panel") << QList<int>{5} << DocumentEnvironment::Java << PreviewLayout::Horizontal;
    QTest::newRow("web_panel_after_text") << QList<int>{4, 6} << DocumentEnvironment::Web << PreviewLayout::Horizontal;
    QTest::newRow("no_preview_panel") << QList<int>{8} << DocumentEnvironment::Web << PreviewLayout::None;
    QTest::newRow("horizontal_panel_after_none") << QList<int>{8, 9} << DocumentEnvironment::Web << PreviewLayout::Horizontal;
    QTest::newRow("vertical_panel") << QList<int>{10} << DocumentEnvironment::Web << PreviewLayout::Vertical;
    QTest::newRow("line_column_panel_does_nothing") << QList<int>{1} << DocumentEnvironment::Web << PreviewLayout::Horizontal;
    QTest::newRow("lock_panels_do_nothing") << QList<int>{2, 3} << DocumentEnvironment::Web << PreviewLayout::Horizontal;
    QTest::newRow("spacer_does_nothing") << QList<int>{7} << DocumentEnvironment::Web << PreviewLayout::Horizontal;
}

void tst_frmPad::status_bar_clicks()
{
    QFETCH(QList<int>, panels);
    QFETCH(DocumentEnvironment, environment);
    QFETCH(PreviewLayout, previewState);
    frmPad *document = ShowUntitledDocument(DocumentEnvironment::Web);
    document->SetPreviewState(PreviewLayout::Horizontal);
    for (int number : panels) {
        QLabel *panel = document->StatusBar()->Panel(static_cast<StatusPanel>(number));
        QVERIFY2(panel->isVisible(), qPrintable(QString::number(number)));
        QTest::mouseClick(panel, Qt::LeftButton);
    }
    QCOMPARE(document->Environment(), environment);
    QCOMPARE(document->PreviewState(), previewState);
    for (const DocumentEnvironment each : Environments)
        QCOMPARE(document->StatusBar()->Bevel(EnvironmentPanel(each)), each == environment ? PanelBevel::Inset : PanelBevel::Raised);
    for (const PreviewLayout each : Layouts)
        QCOMPARE(document->StatusBar()->Bevel(PreviewPanel(each)), each == previewState ? PanelBevel::Inset : PanelBevel::Raised);
}

void tst_frmPad::layout_follows_preview_state_data()
{
    QTest::addColumn<DocumentEnvironment>("environment");
    QTest::addColumn<PreviewLayout>("previewState");
    QTest::addColumn<PreviewLayout>("layout"); // 0 text alone, 1 pane below, 2 pane to the right
    QTest::newRow("web_without_pane") << DocumentEnvironment::Web << PreviewLayout::None << PreviewLayout::None;
    QTest::newRow("web_horizontal") << DocumentEnvironment::Web << PreviewLayout::Horizontal << PreviewLayout::Horizontal;
    QTest::newRow("web_vertical") << DocumentEnvironment::Web << PreviewLayout::Vertical << PreviewLayout::Vertical;
    QTest::newRow("java_never_shows_the_pane") << DocumentEnvironment::Java << PreviewLayout::Vertical << PreviewLayout::None;
    QTest::newRow("text_never_shows_the_pane") << DocumentEnvironment::Text << PreviewLayout::Horizontal << PreviewLayout::None;
}

void tst_frmPad::layout_follows_preview_state()
{
    QFETCH(DocumentEnvironment, environment);
    QFETCH(PreviewLayout, previewState);
    QFETCH(PreviewLayout, layout);
    frmPad *document = ShowUntitledDocument(environment);
    document->SetPreviewState(previewState);
    QCOMPARE(document->PreviewState(), previewState);

    // Odd sizes, twice: the layout follows the window's own size at every change.
    for (const QSize size : {QSize(503, 401), QSize(640, 333)}) {
        document->SubWindow()->showNormal();
        document->SubWindow()->resize(size);
        QTRY_COMPARE(document->SubWindow()->size(), size);
        const int width = document->width();
        const int height = document->height() - document->StatusBar()->height();
        QCOMPARE(document->StatusBar()->geometry(), QRect(0, height, width, document->StatusBar()->height()));
        const QRect text = document->Text1()->geometry();
        const QRect pane = document->picPreview()->geometry();
        QCOMPARE(!document->picPreview()->isHidden(), layout != PreviewLayout::None);
        QCOMPARE(text.topLeft(), QPoint(0, 0));
        if (layout == PreviewLayout::None) {
            QCOMPARE(text.size(), QSize(width, height));
        } else if (layout == PreviewLayout::Horizontal) {
            QCOMPARE(text.width(), width);
            QCOMPARE(pane.width(), width);
            QCOMPARE(pane.x(), 0);
            QCOMPARE(pane.top() - text.bottom() - 1, 8);
            QCOMPARE(pane.height(), text.height());
            QVERIFY(pane.bottom() < height && pane.bottom() >= height - 2);
        } else {
            QCOMPARE(text.height(), height);
            QCOMPARE(pane.height(), height);
            QCOMPARE(pane.y(), 0);
            QCOMPARE(pane.left() - text.right() - 1, 8);
            QCOMPARE(pane.width(), text.width());
            QVERIFY(pane.right() < width && pane.right() >= width - 2);
        }
    }
}

void tst_frmPad::line_and_column_report_the_moving_end()
{
    frmPad *document = ShowUntitledDocument();
    // Offset 10 ends the first line (Ln 1 : Col 11); offset 20 is Ln 2 : Col 9.
    document->Buffer().ReplaceSelection(QStringLiteral("0123456789\r\n0123456789\r\n0123456789"));
    QWidget *area = document->Text1()->viewport();
    const QPoint at10 = PointOfOffset(document, 10);
    const QPoint at20 = PointOfOffset(document, 20);

    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, at20);
    QTRY_COMPARE(document->StatusBar()->Panel(StatusPanel::LineColumn)->text(), QStringLiteral("Ln 2 : Col 9"));
    // Selecting backwards to offset 10 reports where the selection now starts.
    QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, at10);
    QCOMPARE(document->Buffer().Selection(), std::make_pair(10, 20));
    QTRY_COMPARE(document->StatusBar()->Panel(StatusPanel::LineColumn)->text(), QStringLiteral("Ln 1 : Col 11"));

    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, at10);
    QTRY_COMPARE(document->StatusBar()->Panel(StatusPanel::LineColumn)->text(), QStringLiteral("Ln 1 : Col 11"));
    // Extending forwards reports the end.
    QTest::mouseClick(area, Qt::LeftButton, Qt::ShiftModifier, at20);
    QCOMPARE(document->Buffer().Selection(), std::make_pair(10, 20));
    QTRY_COMPARE(document->StatusBar()->Panel(StatusPanel::LineColumn)->text(), QStringLiteral("Ln 2 : Col 9"));
}

void tst_frmPad::tab_stops_every_eight_columns()
{
    frmPad *document = ShowUntitledDocument();
    // Each X stands at column 9: after a tab, after eight blanks, after two letters and a tab.
    document->Buffer().ReplaceSelection(QStringLiteral("\tX\r\n        X\r\nab\tX\r\n\t\tX"));
    const int column9 = PointOfOffset(document, 12).x();
    QCOMPARE(PointOfOffset(document, 1).x(), column9);
    QCOMPARE(PointOfOffset(document, 18).x(), column9);
    // Two tabs reach column 17, twice as far from the left edge.
    const int column1 = PointOfOffset(document, 4).x();
    QCOMPARE(PointOfOffset(document, 23).x() - column1, 2 * (column9 - column1));
}

void tst_frmPad::go_to_line_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("panel");
    // The text is "one", "two", "three": lines start at 0, 5 and 10, the text ends at 15.
    // Rows that do nothing leave the caret at 7 and the panel untouched.
    QTest::newRow("zero_goes_to_start") << "0" << true << 0 << "Ln 1 : Col 1";
    QTest::newRow("one_goes_to_start") << "1" << true << 0 << "Ln 1 : Col 1";
    QTest::newRow("negative_goes_to_start") << "-5" << true << 0 << "Ln 1 : Col 1";
    QTest::newRow("second_line") << "2" << true << 5 << "Ln 2 : Col 1";
    QTest::newRow("last_line") << "3" << true << 10 << "Ln 3 : Col 1";
    QTest::newRow("blanks_around_the_number") << " 3 " << true << 10 << "Ln 3 : Col 1";
    QTest::newRow("half_rounds_to_even_down") << "2.5" << true << 5 << "Ln 2 : Col 1";
    QTest::newRow("half_rounds_to_even_up_past_the_end") << "3.5" << true << 15 << "Ln 3 : Col 6";
    QTest::newRow("past_the_last_line_goes_to_end") << "7" << true << 15 << "Ln 3 : Col 6";
    QTest::newRow("huge_number_goes_to_end") << "99999999999999999999" << true << 15 << "Ln 3 : Col 6";
    QTest::newRow("not_a_number_does_nothing") << "three" << true << 7 << "Ln 2 : Col 3";
    QTest::newRow("empty_answer_does_nothing") << "" << true << 7 << "Ln 2 : Col 3";
    QTest::newRow("cancel_does_nothing") << "2" << false << 7 << "Ln 2 : Col 3";
}

void tst_frmPad::go_to_line()
{
    QFETCH(QString, answer);
    QFETCH(bool, accepted);
    QFETCH(int, caret);
    QFETCH(QString, panel);
    frmPad *document = ShowUntitledDocument();
    document->Buffer().ReplaceSelection(QStringLiteral("one\r\ntwo\r\nthree"));
    document->Buffer().SetSelStart(7);

    QString title;
    QString prompt;
    WhenModal<QInputDialog>([&](QInputDialog *dialog) {
        title = dialog->windowTitle();
        prompt = dialog->labelText();
        dialog->setTextValue(answer);
        accepted ? dialog->accept() : dialog->reject();
    });
    QTest::mouseDClick(document->StatusBar()->Panel(StatusPanel::LineColumn), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Go To..."));
    QCOMPARE(prompt, QStringLiteral("Go to Line #:"));
    QCOMPARE(document->Buffer().Selection(), std::make_pair(caret, caret));
    QCOMPARE(document->StatusBar()->Panel(StatusPanel::LineColumn)->text(), panel);
}

void tst_frmPad::text_change_marks_modified()
{
    frmPad *document = ShowUntitledDocument();
    QVERIFY(!document->Modified());
    Application::Current().Find().SearchState = FindHandler::Search::AfterOrigin;
    QTest::keyClicks(document->Text1(), QStringLiteral("ab"));
    QCOMPARE(document->Buffer().Text(), QStringLiteral("ab"));
    QVERIFY(document->Modified());
    QCOMPARE(Application::Current().Find().SearchState, FindHandler::Search::None);

    document->SetModified(false);
    Application::Current().Find().SearchState = FindHandler::Search::AfterOrigin;
    document->Menus().Action("mnuEditSelectAll")->trigger();
    QVERIFY(!document->Modified()); // selecting changes no text
    document->Buffer().ReplaceSelection(QStringLiteral("c"));
    QVERIFY(document->Modified());
    QCOMPARE(Application::Current().Find().SearchState, FindHandler::Search::None);
}

void tst_frmPad::menus_and_toolbar_follow_the_active_document()
{
    frmMain &main = fixture->window;
    const QList<QMenu *> own = MenuBarMenus(main);
    QCOMPARE(own.size(), 3);
    const CommandMenus &buttons = main.Menus();

    frmPad *java = ShowUntitledDocument(DocumentEnvironment::Java);
    QCOMPARE(MenuBarMenus(main), ShownMenus(java->Menus().Bar()));
    frmPad *web = ShowUntitledDocument(DocumentEnvironment::Web);
    QCOMPARE(MenuBarMenus(main), ShownMenus(web->Menus().Bar()));
    QVERIFY(buttons.Action("mnuToolsViewPage")->isVisible());
    QVERIFY(!buttons.Action("mnuToolsCompile")->isVisible());

    // Closing the active document hands menus and toolbar to the one left.
    web->Menus().Action("mnuFileClose")->trigger();
    QCOMPARE(Application::Current().Documents().All(), QList<frmPad *>{java});
    QCOMPARE(ActiveDocument(), java);
    QCOMPARE(MenuBarMenus(main), ShownMenus(java->Menus().Bar()));
    QVERIFY(buttons.Action("mnuToolsCompile")->isVisible());
    QVERIFY(!buttons.Action("mnuToolsViewPage")->isVisible());
    QVERIFY(buttons.Action("mnuFileSave")->isEnabled());

    // After the last one the frame's own menus come back and the toolbar has no document.
    buttons.Action("mnuFileClose")->trigger();
    QVERIFY(Application::Current().Documents().IsEmpty());
    QCOMPARE(MenuBarMenus(main), own);
    for (const QString &name : DocumentGroup)
        QVERIFY2(!buttons.Action(name)->isEnabled(), qPrintable(name));
    for (const QString &name : JavaGroup + WebGroup)
        QVERIFY2(!buttons.Action(name)->isVisible(), qPrintable(name));
    QVERIFY(buttons.Action("mnuFileNew")->isEnabled() && buttons.Action("mnuFileOpen")->isEnabled());
}

void tst_frmPad::toolbar_follows_a_document_activated_without_the_focus()
{
    // A minimised document, or one whose preview pane is clicked, becomes the active one
    // while its text area never takes the focus: the toolbar must follow it all the same.
    const CommandMenus &buttons = fixture->window.Menus();
    frmPad *web = ShowUntitledDocument(DocumentEnvironment::Web);
    web->SubWindow()->showMinimized();
    frmPad *java = ShowUntitledDocument(DocumentEnvironment::Java);
    QCOMPARE(ActiveDocument(), java);
    QVERIFY(buttons.Action("mnuToolsCompile")->isVisible());

    fixture->window.Workspace()->setActiveSubWindow(web->SubWindow());
    QCOMPARE(ActiveDocument(), web);
    QVERIFY(!web->Text1()->hasFocus());
    QCOMPARE(MenuBarMenus(fixture->window), ShownMenus(web->Menus().Bar()));
    QVERIFY(buttons.Action("mnuToolsViewPage")->isVisible());
    QVERIFY(!buttons.Action("mnuToolsCompile")->isVisible());
}

void tst_frmPad::out_of_range_values_become_zero()
{
    frmPad *document = ShowUntitledDocument(DocumentEnvironment::Web);
    document->SetPreviewState(PreviewLayout::Vertical);
    document->SetPreviewState(static_cast<PreviewLayout>(3));
    QCOMPARE(document->PreviewState(), PreviewLayout::None);
    QCOMPARE(document->StatusBar()->Bevel(StatusPanel::NoPreview), PanelBevel::Inset);
    document->SetEnvironment(static_cast<DocumentEnvironment>(-1));
    QCOMPARE(document->Environment(), DocumentEnvironment::Text);
    QVERIFY(document->Menus().Action("mnuEnv(0)")->isChecked());
    document->SetEnvironment(static_cast<DocumentEnvironment>(3));
    QCOMPARE(document->Environment(), DocumentEnvironment::Text);
}

void tst_frmPad::program_commands_are_one_action_with_one_key()
{
    StubOpener opener; // F1 below opens the documentation
    frmPad *first = ShowUntitledDocument(DocumentEnvironment::Java);
    frmPad *second = ShowUntitledDocument(DocumentEnvironment::Java);
    const CommandMenus &frame = fixture->window.Menus();
    for (const char *name : {"mnuFileNew", "mnuFileOpen", "mnuFileExit", "mnuToolsCommandPrompt", "mnuToolsOptions", "mnuHelpAbout"}) {
        QVERIFY2(frame.Action(name) != nullptr, name);
        QCOMPARE(first->Menus().Action(name), frame.Action(name));
        QCOMPARE(second->Menus().Action(name), frame.Action(name));
    }
    QVERIFY(fixture->window.Toolbar()->actions().contains(frame.Action("mnuFileOpen")));
    QVERIFY(first->Menus().Action("mnuFileSave") != second->Menus().Action("mnuFileSave"));
    QVERIFY(second->Menus().Action("mnuFileSave") != frame.Action("mnuFileSave"));

    // Ctrl+O reaches the one shared Open.
    QTRY_VERIFY(second->Text1()->hasFocus());
    bool opened = false;
    WhenModal<QFileDialog>([&](QFileDialog *dialog) {
        opened = true;
        dialog->reject();
    });
    QTest::keyClick(second->Text1(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(opened);
}

void tst_frmPad::document_keys_reach_the_active_document_only()
{
    ShowUntitledDocument(DocumentEnvironment::Java);
    frmPad *second = ShowUntitledDocument(DocumentEnvironment::Java);
    const CommandMenus &frame = fixture->window.Menus();
    // F1 reaches the active document's own item, not the frame's toolbar copy beside it.
    QTRY_VERIFY(second->Text1()->hasFocus());
    QSignalSpy own(second->Menus().Action("mnuHelpJava"), &QAction::triggered);
    QSignalSpy copy(frame.Action("mnuHelpJava"), &QAction::triggered);
    QVERIFY(frame.Action("mnuHelpJava")->isVisible());
    WhenModal<QDialog>([](QDialog *dialog) { dialog->reject(); }); // whatever the help command asks
    QTest::keyClick(second->Text1(), Qt::Key_F1);
    QCOMPARE(own.count(), 1);
    QCOMPARE(copy.count(), 0);
}

void tst_frmPad::window_menu_lists_and_activates_documents()
{
    const QString path = fixture->environment.WriteFile(QStringLiteral("R&D.txt"), "x\n");
    frmPad *opened = OpenFile(path);
    frmPad *untitled = ShowUntitledDocument();
    QMenu *menu = untitled->Menus().Menu("mnuWindow");
    Q_EMIT menu->aboutToShow();
    Q_EMIT menu->aboutToShow(); // listing again replaces the earlier entries
    QStringList captions;
    QAction *openedItem = nullptr;
    for (QAction *item : menu->actions()) {
        if (item->isSeparator())
            continue;
        captions.append(item->text());
        if (item->text().contains(QStringLiteral("R&&D")))
            openedItem = item;
    }
    QCOMPARE(captions, QStringList({"&Cascade", "&Tile", "&Arrange Icons", "&1 " + QString(path).replace("&", "&&"),
                                    "&2 " + untitled->Caption()}));
    QVERIFY(openedItem);
    openedItem->trigger();
    QCOMPARE(ActiveDocument(), opened);
}

void tst_frmPad::control_f4_asks_before_closing()
{
    frmPad *kept = ShowUntitledDocument();
    frmPad *document = ShowUntitledDocument();
    document->Buffer().ReplaceSelection(QStringLiteral("changed"));
    QTRY_VERIFY(document->Text1()->hasFocus());
    QString prompt;
    AnswerMessageBox(QMessageBox::No, &prompt);
    QTest::keyClick(document->Text1(), Qt::Key_F4, Qt::ControlModifier);
    QCOMPARE(prompt, QStringLiteral("The text in [") + document->Caption() + QStringLiteral("] has changed.\nDo you want to save the changes?"));
    QTRY_COMPARE(Application::Current().Documents().All(), QList<frmPad *>{kept});
}

void tst_frmPad::dropped_files_open_as_documents_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("text_area") << "viewport";
    QTest::newRow("status_bar") << "status bar";
    QTest::newRow("document_window") << "window";
}

void tst_frmPad::dropped_files_open_as_documents()
{
    QFETCH(QString, target);
    frmPad *document = ShowUntitledDocument();
    document->Buffer().ReplaceSelection(QStringLiteral("before"));
    document->SetModified(false);
    QWidget *widget = target == u"viewport" ? document->Text1()->viewport()
                      : target == u"status bar" ? static_cast<QWidget *>(document->StatusBar())
                                                : static_cast<QWidget *>(document);
    QList<QUrl> urls;
    for (const char *name : {"one.java", "two.txt", "three.html"})
        urls.append(QUrl::fromLocalFile(fixture->environment.WriteFile(QString::fromLatin1(name), "x\n")));
    QMimeData data;
    data.setUrls(urls);
    data.setText(QStringLiteral("not for the text"));

    const QPoint point = widget->rect().center();
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);

    QTRY_COMPARE(Application::Current().Documents().All().size(), 4);
    for (int index = 0; index < 3; ++index)
        QCOMPARE(Application::Current().Documents().All().at(index + 1)->Caption(), urls.at(index).toLocalFile());
    QCOMPARE(ActiveDocument()->Caption(), urls.at(2).toLocalFile());
    QCOMPARE(document->Buffer().Text(), QStringLiteral("before"));
    QVERIFY(!document->Modified());
}

QTEST_MAIN(tst_frmPad)
#include "tst_frmPad.moc"
