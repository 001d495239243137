#include "frame/Application.h"
#include "frame/FileOpener.h"
#include "settings/SettingsStore.h"
#include "app/frmMain.h"
#include "document/EditBuffer.h"
#include "editor/OpenDocuments.h"
#include "editor/frmPad.h"
#include "support/MarkedText.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>

#include <memory>

// Keys typed into a real document window, and its Edit and Java menus.
class tst_PadKeyboard : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<Application> program;
    std::unique_ptr<frmMain> window;
    frmPad *document = nullptr;

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(document->Text1(), key, modifiers);
    }

private Q_SLOTS:
    void init();
    void cleanup();
    void keys_data();
    void keys();
    void repeated_tabs_move_a_block_and_back();
    void control_digits_switch_environment();
    void undo_is_enabled_only_with_something_to_undo();
    void java_menu_items_and_shortcuts();
    void java_template_from_the_menu_is_one_undo_step();
};

void tst_PadKeyboard::init()
{
    environment = std::make_unique<TestEnvironment>();
    program = std::make_unique<Application>();
    window = std::make_unique<frmMain>();
    window->Load({});
    window->show();
    document = NewUntitledDocument(DocumentEnvironment::Text);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_PadKeyboard::cleanup()
{
    for (frmPad *open : Application::Current().Documents().All())
        open->SetModified(false);
    window.reset();
    program.reset();
    environment.reset();
}

void tst_PadKeyboard::keys_data()
{
    // Marked texts: "|" caret, "[...]" selection, "\n" one CR LF.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("indent");
    QTest::addColumn<QString>("after");
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("tab_on_part_of_a_line_indents_it_whole") << "a\nb[c]d\ne" << int(Qt::Key_Tab) << none << 0 << "a\n[\tbcd]\ne";
    QTest::newRow("tab_in_a_word_inserts_a_unit") << "ab|cd" << int(Qt::Key_Tab) << none << 0 << "ab\t|cd";
    QTest::newRow("four_space_unit") << "ab|cd" << int(Qt::Key_Tab) << none << 4 << "ab    |cd";
    QTest::newRow("shift_tab_mid_word_does_nothing") << "ab|cd" << int(Qt::Key_Backtab) << shift << 0 << "ab|cd";
    QTest::newRow("shift_tab_behind_a_tab_mid_line") << "ab\t|cd" << int(Qt::Key_Backtab) << shift << 0 << "ab|cd";
    QTest::newRow("shift_tab_at_line_start_before_a_unit") << "x\n|\tcd" << int(Qt::Key_Backtab) << shift << 0 << "x\n|cd";
    QTest::newRow("shift_tab_block_removes_short_blank_runs") << "[  a\n\tb\n     c]" << int(Qt::Key_Backtab) << shift << 4
                                                             << "[a\n\tb\n c]";
    QTest::newRow("enter_at_line_end_keeps_two_units") << "\t\tx|" << int(Qt::Key_Return) << none << 0 << "\t\tx\n\t\t|";
    QTest::newRow("enter_mid_line_carries_the_rest") << "\t\tab|cd" << int(Qt::Key_Return) << none << 0 << "\t\tab\n\t\t|cd";
    QTest::newRow("enter_before_a_unit_is_a_bare_break") << "\t|\tx" << int(Qt::Key_Return) << none << 0 << "\t\n|\tx";
    QTest::newRow("enter_at_line_start_leaves_indent_above") << "a\n|\tb" << int(Qt::Key_Return) << none << 0 << "a\n\t\n|\tb";
    QTest::newRow("keypad_enter_is_enter") << "\tx|" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 0 << "\tx\n\t|";
    QTest::newRow("shift_enter_is_a_line_break") << "\tx|" << int(Qt::Key_Return) << shift << 0 << "\tx\n\t|";
    QTest::newRow("home_goes_to_first_non_blank") << "\t\tab|c" << int(Qt::Key_Home) << none << 0 << "\t\t|abc";
    QTest::newRow("home_from_first_non_blank_to_line_start") << "x\n\t\t|abc" << int(Qt::Key_Home) << none << 0 << "x\n|\t\tabc";
    QTest::newRow("home_on_blank_line_goes_to_its_end") << "|  \nx" << int(Qt::Key_Home) << none << 0 << "  |\nx";
    QTest::newRow("home_clears_a_selection") << "\t[ab]c" << int(Qt::Key_Home) << none << 0 << "\t|abc";
    QTest::newRow("shift_home_is_ordinary") << "x\n\tab|c" << int(Qt::Key_Home) << shift << 0 << "x\n[\tab]c";
    QTest::newRow("ctrl_home_is_ordinary") << "a\nb|" << int(Qt::Key_Home) << int(Qt::ControlModifier) << 0 << "|a\nb";
}

void tst_PadKeyboard::keys()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, indent);
    QFETCH(QString, after);
    environment->UseIndent(indent);
    SetMarked(document->Buffer(), before);
    Press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Marked(document->Buffer()), after);
}

void tst_PadKeyboard::repeated_tabs_move_a_block_and_back()
{
    SetMarked(document->Buffer(), QStringLiteral("a\n[b\nc]\nd"));
    for (int press = 0; press < 3; ++press)
        Press(Qt::Key_Tab);
    QCOMPARE(Marked(document->Buffer()), QStringLiteral("a\n[\t\t\tb\n\t\t\tc]\nd"));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Marked(document->Buffer()), QStringLiteral("a\n[\t\tb\n\t\tc]\nd"));
    document->Buffer().Undo(); // each press is one undo step
    QCOMPARE(Marked(document->Buffer()).remove(QLatin1Char('[')).remove(QLatin1Char(']')).remove(QLatin1Char('|')),
             QStringLiteral("a\n\t\t\tb\n\t\t\tc\nd"));
}

void tst_PadKeyboard::control_digits_switch_environment()
{
    SetMarked(document->Buffer(), QStringLiteral("x|"));
    Press(Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(document->Environment(), DocumentEnvironment::Java);
    Press(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
    Press(Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(document->Environment(), DocumentEnvironment::Text);
    QCOMPARE(Marked(document->Buffer()), QStringLiteral("x|")); // the switches type nothing
    Press(Qt::Key_2, Qt::ControlModifier | Qt::KeypadModifier); // the keypad digits do not switch
    QCOMPARE(document->Environment(), DocumentEnvironment::Text);
}

void tst_PadKeyboard::undo_is_enabled_only_with_something_to_undo()
{
    const CommandMenus &menus = document->Menus();
    QTest::keyClicks(document->Text1(), QStringLiteral("abc"));
    Q_EMIT menus.Menu("mnuEdit")->aboutToShow();
    QVERIFY(menus.Action("mnuEditUndo")->isEnabled());
    menus.Action("mnuEditUndo")->trigger();
    QCOMPARE(document->Buffer().Text(), QString());

    QTest::keyClicks(document->Text1(), QStringLiteral("kept"));
    QVERIFY(document->WriteDocumentFile(environment->Folder() + QStringLiteral("kept.txt")));
    Q_EMIT menus.Menu("mnuEdit")->aboutToShow();
    QVERIFY(!menus.Action("mnuEditUndo")->isEnabled()); // saving empties the undo record
    menus.Action("mnuEditSelectAll")->trigger();
    QCOMPARE(document->Buffer().SelText(), QStringLiteral("kept"));
}

void tst_PadKeyboard::java_menu_items_and_shortcuts()
{
    QMenu *java = document->Menus().Menu("mnuJava");
    QStringList top;
    for (QAction *item : java->actions())
        top.append(item->text());
    QCOMPARE(top, QStringList({"System.out.&println()", "&for Loop", "&try-catch Block", "&Listeners",
                               "&Window Enhancements", "&Multitasking", "&Database Access/SQL"}));
    const CommandMenus &menus = document->Menus();
    QCOMPARE(menus.Action("mnuJavaPrintln")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QCOMPARE(menus.Action("mnuJavaTryCatch")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    QStringList listeners;
    for (QAction *item : menus.Menu("mnuJavaListeners")->actions())
        listeners.append(item->text());
    QCOMPARE(listeners, QStringList({"&ActionListener", "&FocusListener", "&HyperlinkListener", "&ItemListener",
                                     "&KeyListener", "&ListSelectionListener", "&MouseListener",
                                     "M&ouseMotionListener", "&WindowListener"}));
    QStringList database;
    for (QAction *item : menus.Menu("mnuJavaDatabase")->actions())
        database.append(item->objectName());
    QCOMPARE(database, QStringList({"mnuJavaDatabaseODBC(0)", "mnuJavaDatabaseODBC(1)", "mnuJavaDatabaseFormat"}));
    QVERIFY(!java->menuAction()->isVisible()); // a Text document
}

void tst_PadKeyboard::java_template_from_the_menu_is_one_undo_step()
{
    document->SetEnvironment(DocumentEnvironment::Java);
    SetMarked(document->Buffer(), QStringLiteral("\tint x;|"));
    QAction *tryCatch = document->Menus().Action("mnuJavaTryCatch");
    QVERIFY(tryCatch != nullptr);
    tryCatch->trigger();
    QCOMPARE(Marked(document->Buffer()),
             QStringLiteral("\tint x;\n\ttry{\n\t\t[//code]\n\t}catch(Exception e){\n\t\te.printStackTrace();\n\t}"));
    document->Buffer().Undo();
    QCOMPARE(document->Buffer().Text(), QStringLiteral("\tint x;"));

    // The shortcut works while the Java menu is shown, and only then.
    SetMarked(document->Buffer(), QStringLiteral("|"));
    Press(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(Marked(document->Buffer()), QStringLiteral("System.out.println(|);"));
    document->SetEnvironment(DocumentEnvironment::Text);
    SetMarked(document->Buffer(), QStringLiteral("|"));
    Press(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(Marked(document->Buffer()), QStringLiteral("|"));
}

QTEST_MAIN(tst_PadKeyboard)
#include "tst_PadKeyboard.moc"
