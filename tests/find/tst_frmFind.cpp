#include "frame/Application.h"
#include "document/FindHandler.h"
#include "find/frmFind.h"
#include "support/DocumentWindows.h"
#include "support/MarkedText.h"
#include "support/ModalAnswer.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

#include <memory>

// The Find window driven with key events from a real document of a real main window.
class tst_frmFind : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;
    frmPad *document = nullptr;

    // A key pressed in the window of target, made active first as a click on it would.
    void Press(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        target->window()->activateWindow();
        [&] { QTRY_VERIFY(target->window()->isActiveWindow()); }();
        QTest::keyClick(target, key, modifiers);
    }
    // The document's text and selection, with nothing changed yet.
    void Show(const QString &marked)
    {
        SetMarked(document->Buffer(), marked);
        document->SetModified(false);
    }
    frmFind *OpenWith(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        Press(document->Text1(), key, modifiers);
        frmFind *window = frmFind::Instance();
        if (window != nullptr)
            [&] { QTRY_COMPARE(QApplication::focusWidget(), window->txtFind()); }();
        return window;
    }
    void Type(QWidget *target, const QString &text)
    {
        QTest::keyClicks(target, text);
    }
    QString Marked() const { return ::Marked(document->Buffer()); }

private Q_SLOTS:
    void init();
    void cleanup();
    void find_opens_with_the_selection_or_the_last_text_data();
    void find_opens_with_the_selection_or_the_last_text();
    void modes_move_the_options_and_change_the_height();
    void buttons_follow_the_find_text();
    void enter_finds_and_f3_goes_on_around_the_text();
    void replace_first_finds_then_replaces_one_at_a_time();
    void replace_after_the_caret_moved_only_finds();
    void options_take_effect_at_once_and_survive_closing();
    void start_while_open_keeps_the_find_text();
    void find_next_with_nothing_to_find_opens_the_window();
    void another_active_document_is_searched_afresh();
    void toolbar_button_opens_the_window_beside_the_main_window();
};

void tst_frmFind::init()
{
    fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture->window));
    document = ShowUntitledDocument();
    QTRY_COMPARE(QApplication::focusWidget(), document->Text1());
}

void tst_frmFind::cleanup()
{
    if (frmFind *window = frmFind::Instance())
        delete window;
    fixture.reset();
}

void tst_frmFind::find_opens_with_the_selection_or_the_last_text_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("lastFindText");
    QTest::addColumn<QString>("expected");

    QTest::newRow("selection_fills_the_box") << "say [hello] there" << "other" << "hello";
    QTest::newRow("no_selection_gives_the_last_text") << "say hello| there" << "other" << "other";
    QTest::newRow("nothing_at_all") << "say| hello" << "" << "";
}

void tst_frmFind::find_opens_with_the_selection_or_the_last_text()
{
    QFETCH(QString, marked);
    QFETCH(QString, lastFindText);
    QFETCH(QString, expected);
    Show(marked);
    Application::Current().Find().FindText = lastFindText;
    Application::Current().Find().SearchState = FindHandler::Search::AfterOrigin;

    frmFind *window = OpenWith(Qt::Key_F);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Find"));
    QCOMPARE(window->Mode(), FindMode::Find);
    QCOMPARE(window->txtFind()->text(), expected);
    QCOMPARE(window->txtFind()->selectedText(), expected);
    QCOMPARE(Application::Current().Find().SearchState, FindHandler::Search::None);
    QVERIFY(!window->isModal());
    QCOMPARE(window->parentWidget(), &fixture->window);
    QCOMPARE(window->lblFind()->buddy(), window->txtFind());
}

void tst_frmFind::modes_move_the_options_and_change_the_height()
{
    frmFind *window = OpenWith(Qt::Key_F);
    QVERIFY(window);
    QVERIFY(!window->picReplace()->isVisible());
    QCOMPARE(window->picOther()->y(), 40);
    QCOMPARE(window->cmdChangeMode()->text(), QStringLiteral("Replace..."));
    const int findHeight = window->height();

    window->txtFind()->setText(QStringLiteral("abc"));
    window->txtFind()->deselect();
    QTest::mouseClick(window->cmdChangeMode(), Qt::LeftButton);
    QCOMPARE(window->Mode(), FindMode::Replace);
    QVERIFY(window->picReplace()->isVisible());
    QCOMPARE(window->picOther()->y(), 72);
    QCOMPARE(window->height(), findHeight + 32);
    QCOMPARE(window->windowTitle(), QStringLiteral("Find"));
    QCOMPARE(window->cmdChangeMode()->text(), QStringLiteral("Find..."));
    QCOMPARE(window->txtFind()->selectedText(), QStringLiteral("abc"));
    QTRY_COMPARE(QApplication::focusWidget(), window->txtFind());

    // Ctrl+R on the open window switches it to Replace and back with Ctrl+F.
    QTest::mouseClick(window->cmdChangeMode(), Qt::LeftButton);
    QCOMPARE(window->height(), findHeight);
    QCOMPARE(OpenWith(Qt::Key_R), window);
    QCOMPARE(window->Mode(), FindMode::Replace);
    QCOMPARE(OpenWith(Qt::Key_F), window);
    QCOMPARE(window->Mode(), FindMode::Find);
}

void tst_frmFind::buttons_follow_the_find_text()
{
    frmFind *window = OpenWith(Qt::Key_R);
    QVERIFY(window);
    QVERIFY(!window->cmdFindNext()->isEnabled());
    QVERIFY(!window->cmdReplace()->isEnabled());
    Type(window->txtFind(), QStringLiteral("a"));
    QVERIFY(window->cmdFindNext()->isEnabled());
    QVERIFY(window->cmdReplace()->isEnabled());

    Application::Current().Find().SearchState = FindHandler::Search::BeforeOrigin;
    Type(window->txtFind(), QStringLiteral("b"));
    QCOMPARE(Application::Current().Find().SearchState, FindHandler::Search::None); // a changed find text starts afresh
    Press(window->txtFind(), Qt::Key_Backspace);
    Press(window->txtFind(), Qt::Key_Backspace);
    QVERIFY(!window->cmdFindNext()->isEnabled());
    QVERIFY(!window->cmdReplace()->isEnabled());

    // Enter on the disabled default button finds nothing.
    Show(QStringLiteral("|a a"));
    Press(window->txtFind(), Qt::Key_Return);
    QCOMPARE(Marked(), QStringLiteral("|a a"));
    QCOMPARE(frmFind::Instance(), window);
}

void tst_frmFind::enter_finds_and_f3_goes_on_around_the_text()
{
    Show(QStringLiteral("abc abc| abc"));
    frmFind *window = OpenWith(Qt::Key_F);
    QVERIFY(window);
    Type(window->txtFind(), QStringLiteral("abc"));
    Press(window->txtFind(), Qt::Key_Return);
    QCOMPARE(Marked(), QStringLiteral("abc abc [abc]"));
    QTRY_COMPARE(QApplication::focusWidget(), document->Text1()); // the document has the focus
    QCOMPARE(frmFind::Instance(), window); // and the window stays open

    Press(document->Text1(), Qt::Key_F3, Qt::NoModifier);
    QCOMPARE(Marked(), QStringLiteral("[abc] abc abc"));
    Press(document->Text1(), Qt::Key_F3, Qt::NoModifier);
    QCOMPARE(Marked(), QStringLiteral("abc [abc] abc"));

    QString message;
    QMessageBox::Icon icon = QMessageBox::Warning;
    AnswerMessageBox(QMessageBox::Ok, &message, &icon);
    Press(document->Text1(), Qt::Key_F3, Qt::NoModifier);
    QCOMPARE(message, QStringLiteral("Cannot find \"abc\""));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(Marked(), QStringLiteral("abc [abc] abc"));

    Press(document->Text1(), Qt::Key_F3, Qt::NoModifier); // a new cycle from the selection
    QCOMPARE(Marked(), QStringLiteral("abc abc [abc]"));
    QVERIFY(!document->Modified());
}

void tst_frmFind::replace_first_finds_then_replaces_one_at_a_time()
{
    Show(QStringLiteral("|cat dog cat"));
    frmFind *window = OpenWith(Qt::Key_R);
    QVERIFY(window);
    Type(window->txtFind(), QStringLiteral("cat"));
    Press(window->txtFind(), Qt::Key_Tab);
    Press(window->cmdFindNext(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->txtReplace());
    Type(window->txtReplace(), QStringLiteral("tiger"));

    QTest::mouseClick(window->cmdReplace(), Qt::LeftButton);
    QCOMPARE(Marked(), QStringLiteral("[cat] dog cat")); // the first press only finds
    QVERIFY(!document->Modified());
    QTest::mouseClick(window->cmdReplace(), Qt::LeftButton);
    QCOMPARE(Marked(), QStringLiteral("tiger dog [cat]"));
    QVERIFY(document->Modified());

    QString message;
    AnswerMessageBox(QMessageBox::Ok, &message);
    QTest::mouseClick(window->cmdReplace(), Qt::LeftButton);
    QCOMPARE(Marked(), QStringLiteral("tiger dog tiger|"));
    QCOMPARE(message, QStringLiteral("Cannot find \"cat\""));

    document->Buffer().Undo(); // each replacement is one undo step
    QCOMPARE(document->Buffer().Text(), QStringLiteral("tiger dog cat"));
}

void tst_frmFind::replace_after_the_caret_moved_only_finds()
{
    Show(QStringLiteral("|cat cat cat"));
    frmFind *window = OpenWith(Qt::Key_R);
    QVERIFY(window);
    Type(window->txtFind(), QStringLiteral("cat"));
    window->txtReplace()->setText(QStringLiteral("dog"));
    QTest::mouseClick(window->cmdFindNext(), Qt::LeftButton);
    QCOMPARE(Marked(), QStringLiteral("[cat] cat cat"));

    // The user puts the caret elsewhere and selects other text without changing any.
    Press(document->Text1(), Qt::Key_End);
    Press(document->Text1(), Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(Marked(), QStringLiteral("cat cat ca[t]"));
    QTest::mouseClick(window->cmdReplace(), Qt::LeftButton);
    QCOMPARE(document->Buffer().Text(), QStringLiteral("cat cat cat"));
    QCOMPARE(Marked(), QStringLiteral("cat [cat] cat")); // it went on finding instead
    QTest::mouseClick(window->cmdReplace(), Qt::LeftButton);
    QCOMPARE(Marked(), QStringLiteral("cat dog [cat]"));
}

void tst_frmFind::options_take_effect_at_once_and_survive_closing()
{
    Show(QStringLiteral("|Cat concat cat"));
    frmFind *window = OpenWith(Qt::Key_R);
    QVERIFY(window);
    Type(window->txtFind(), QStringLiteral("cat"));
    window->txtReplace()->setText(QStringLiteral("dog"));
    window->chkWholeWord()->setFocus();
    Press(window->chkWholeWord(), Qt::Key_Space);
    QVERIFY(Application::Current().Find().WholeWord);
    QTest::mouseClick(window->cmdFindNext(), Qt::LeftButton);
    QCOMPARE(Marked(), QStringLiteral("[Cat] concat cat"));
    window->chkMatchCase()->setFocus();
    Press(window->chkMatchCase(), Qt::Key_Space);
    QVERIFY(Application::Current().Find().MatchCase);
    QTest::mouseClick(window->cmdFindNext(), Qt::LeftButton); // the search goes on, with case
    QCOMPARE(Marked(), QStringLiteral("Cat concat [cat]"));

    window->txtFind()->setFocus();
    Press(window->txtFind(), Qt::Key_Escape);
    QTRY_VERIFY(frmFind::Instance() == nullptr);
    FindHandler &handler = Application::Current().Find();
    QCOMPARE(handler.FindText, QStringLiteral("cat"));
    QCOMPARE(handler.ReplaceText, QStringLiteral("dog"));
    QVERIFY(handler.MatchCase);
    QVERIFY(handler.WholeWord);

    document->Buffer().SetSelStart(0);
    window = OpenWith(Qt::Key_F);
    QVERIFY(window);
    QCOMPARE(window->txtFind()->text(), QStringLiteral("cat"));
    QCOMPARE(window->txtReplace()->text(), QStringLiteral("dog"));
    QVERIFY(window->chkMatchCase()->isChecked());
    QVERIFY(window->chkWholeWord()->isChecked());

    // The close box keeps the texts too.
    window->txtFind()->setText(QStringLiteral("dog"));
    window->close();
    QTRY_VERIFY(frmFind::Instance() == nullptr);
    QCOMPARE(handler.FindText, QStringLiteral("dog"));
}

void tst_frmFind::start_while_open_keeps_the_find_text()
{
    Show(QStringLiteral("|one two"));
    frmFind *window = OpenWith(Qt::Key_F);
    QVERIFY(window);
    Type(window->txtFind(), QStringLiteral("typed"));
    document->Buffer().SetSelection(4, 7);
    document->Text1()->setFocus();
    QCOMPARE(OpenWith(Qt::Key_F), window);
    QCOMPARE(window->txtFind()->text(), QStringLiteral("typed"));
}

void tst_frmFind::find_next_with_nothing_to_find_opens_the_window()
{
    Show(QStringLiteral("|abc"));
    QVERIFY(frmFind::Instance() == nullptr);
    frmFind *window = OpenWith(Qt::Key_F3, Qt::NoModifier);
    QVERIFY(window);
    QCOMPARE(window->Mode(), FindMode::Find);
    QCOMPARE(Marked(), QStringLiteral("|abc"));

    // With a find text kept from before, F3 finds without the window.
    delete window;
    Application::Current().Find().FindText = QStringLiteral("b");
    Press(document->Text1(), Qt::Key_F3);
    QCOMPARE(Marked(), QStringLiteral("a[b]c"));
    QVERIFY(frmFind::Instance() == nullptr);
}

void tst_frmFind::another_active_document_is_searched_afresh()
{
    Show(QStringLiteral("|abc abc"));
    frmPad *first = document;
    frmFind *window = OpenWith(Qt::Key_F);
    QVERIFY(window);
    Type(window->txtFind(), QStringLiteral("abc"));
    Press(window->txtFind(), Qt::Key_Return);
    QCOMPARE(Marked(), QStringLiteral("[abc] abc"));

    document = ShowUntitledDocument();
    Show(QStringLiteral("xx abc|"));
    QTRY_COMPARE(QApplication::focusWidget(), document->Text1());
    Press(document->Text1(), Qt::Key_F3);
    QCOMPARE(Marked(), QStringLiteral("xx [abc]"));
    QCOMPARE(::Marked(first->Buffer()), QStringLiteral("[abc] abc"));

    // The dialog's next step goes on in this document: its cycle ends, and a new one begins.
    QString message;
    AnswerMessageBox(QMessageBox::Ok, &message);
    QTest::mouseClick(window->cmdFindNext(), Qt::LeftButton);
    QCOMPARE(message, QStringLiteral("Cannot find \"abc\""));
    QTest::mouseClick(window->cmdFindNext(), Qt::LeftButton);
    QCOMPARE(Marked(), QStringLiteral("xx [abc]"));
    QCOMPARE(::Marked(first->Buffer()), QStringLiteral("[abc] abc"));
}

void tst_frmFind::toolbar_button_opens_the_window_beside_the_main_window()
{
    fixture->window.showNormal();
    fixture->window.setGeometry(100, 80, 800, 600);
    QTRY_COMPARE(fixture->window.geometry(), QRect(100, 80, 800, 600));
    QAction *button = fixture->window.Menus().Action(QStringLiteral("mnuEditFind"));
    QVERIFY(fixture->window.Toolbar()->actions().contains(button));
    QCOMPARE(button->toolTip(), QStringLiteral("Find"));
    QVERIFY(button->isEnabled());
    button->trigger();
    frmFind *window = frmFind::Instance();
    QVERIFY(window);
    const QRect main = fixture->window.frameGeometry();
    QCOMPARE(window->frameGeometry().topLeft(), QPoint(main.left() + main.width() / 2, main.top() + int(0.3 * main.height())));
    QTRY_COMPARE(QApplication::focusWidget(), window->txtFind());
}

QTEST_MAIN(tst_frmFind)
#include "tst_frmFind.moc"
