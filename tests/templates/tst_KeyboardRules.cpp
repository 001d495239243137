#include "document/DocumentBuffer.h"
#include "templates/KeyboardRules.h"
#include "editor/TextAreaBuffer.h"
#include "support/MarkedText.h"

#include <QPlainTextEdit>
#include <QtTest>

class tst_KeyboardRules : public QObject {
    Q_OBJECT

private:
    MarkedDocument document;

private Q_SLOTS:
    void cleanup();
    void tab_on_a_block_data();
    void tab_on_a_block();
    void tab_at_the_caret_data();
    void tab_at_the_caret();
    void tab_keeps_the_first_visible_line();
    void enter_data();
    void enter();
    void home_data();
    void home();
    void home_with_shift_or_ctrl_is_left_alone();
};

void tst_KeyboardRules::cleanup()
{
    document.Reset();
}

void tst_KeyboardRules::tab_on_a_block_data()
{
    QTest::addColumn<int>("indent");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("part_of_one_line_indents_it_whole") << 0 << false << 1 << "ab\nc[d]e\nfg" << "ab\n[\tcde]\nfg";
    QTest::newRow("three_presses_three_units") << 0 << false << 3 << "x\n[a\nb]" << "x\n[\t\t\ta\n\t\t\tb]";
    QTest::newRow("blank_unit_indent") << 4 << false << 1 << "x\n[a\n\tb]\ny" << "x\n[    a\n    \tb]\ny";
    QTest::newRow("empty_line_gets_a_unit_too") << 0 << false << 1 << "x\n[a\n\nb]" << "x\n[\ta\n\t\n\tb]";
    QTest::newRow("start_on_a_line_break_skips_that_line") << 0 << false << 1 << "ab[\ncd]" << "ab\n[\tcd]";
    QTest::newRow("end_behind_a_break_skips_next_line") << 0 << false << 1 << "x\n[ab\n]cd" << "x\n[\tab]\ncd";
    QTest::newRow("outdent_one_unit_per_press") << 0 << true << 1 << "x\n[\t\ta\n\tb]" << "x\n[\ta\nb]";
    QTest::newRow("outdent_twice") << 0 << true << 2 << "x\n[\t\ta\n\tb]" << "x\n[a\nb]";
    QTest::newRow("tab_unit_outdent_leaves_blanks") << 0 << true << 1 << "x\n[\ta\n  b\nc]\ny" << "x\n[a\n  b\nc]\ny";
    QTest::newRow("blank_unit_outdent_removes_short_runs")
        << 4 << true << 1 << "x\n[      a\n  b\n\tc\n    \td]" << "x\n[  a\nb\n\tc\n\td]";
    QTest::newRow("blank_unit_outdent_blanks_before_a_tab") << 4 << true << 1 << "x\n[ \ta]" << "x\n[\ta]";
}

void tst_KeyboardRules::tab_on_a_block()
{
    QFETCH(int, indent);
    QFETCH(bool, shift);
    QFETCH(int, presses);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const CodeFormat format{.indentUnit = IndentUnit(indent)};
    EditBuffer &buffer = document.Make(before);
    for (int press = 0; press < presses; ++press)
        TypedTab(buffer, format, shift);
    QCOMPARE(Marked(buffer), after);
    for (int press = 0; press < presses; ++press)
        buffer.Undo(); // one step per press
    QCOMPARE(buffer.Text(), ParseMarked(before).text);
    QVERIFY(!buffer.CanUndo());
}

void tst_KeyboardRules::tab_at_the_caret_data()
{
    QTest::addColumn<int>("indent");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("tab_in_a_word") << 0 << false << "ab|cd" << "ab\t|cd";
    QTest::newRow("blank_unit_in_a_word") << 3 << false << "ab|cd" << "ab   |cd";
    QTest::newRow("tab_at_the_end") << 0 << false << "ab\n|" << "ab\n\t|";
    QTest::newRow("shift_in_a_word_does_nothing") << 0 << true << "ab|cd" << "ab|cd";
    QTest::newRow("shift_behind_a_tab_mid_line") << 0 << true << "ab\t|cd" << "ab|cd";
    QTest::newRow("shift_behind_a_blank_unit") << 4 << true << "ab    |cd" << "ab|cd";
    QTest::newRow("shift_behind_part_of_a_blank_unit") << 4 << true << "ab  |cd" << "ab  |cd";
    QTest::newRow("shift_at_line_start_removes_unit_after") << 0 << true << "x\n|\tab" << "x\n|ab";
    QTest::newRow("shift_at_text_start_removes_unit_after") << 4 << true << "|     ab" << "| ab";
    QTest::newRow("shift_at_line_start_without_unit") << 0 << true << "x\n|  ab" << "x\n|  ab";
    QTest::newRow("shift_unit_after_but_not_at_line_start") << 0 << true << "a|\tb" << "a|\tb";
    QTest::newRow("shift_before_the_unit_after_a_line_break") << 0 << true << "\t\n|\tb" << "\t\n|b";
}

void tst_KeyboardRules::tab_at_the_caret()
{
    QFETCH(int, indent);
    QFETCH(bool, shift);
    QFETCH(QString, before);
    QFETCH(QString, after);
    EditBuffer &buffer = document.Make(before);
    TypedTab(buffer, {.indentUnit = IndentUnit(indent)}, shift);
    QCOMPARE(Marked(buffer), after);
    const bool changed = after != before;
    QCOMPARE(buffer.CanUndo(), changed);
    if (changed) {
        buffer.Undo();
        QCOMPARE(buffer.Text(), ParseMarked(before).text);
    }
}

void tst_KeyboardRules::tab_keeps_the_first_visible_line()
{
    QPlainTextEdit area;
    area.resize(400, 200);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QStringList lines;
    for (int line = 0; line < 400; ++line)
        lines << QStringLiteral("line %1").arg(line);
    area.setPlainText(lines.join(u'\n'));
    TextAreaBuffer &buffer = *new TextAreaBuffer(&area);
    for (const bool shift : {false, true}) {
        const int start = buffer.LineStart(300);
        buffer.SetSelection(start + 2, buffer.LineStart(305) + 2);
        buffer.ScrollTo(20); // the user scrolled away from the selection
        QCOMPARE(buffer.VerticalScrollPosition(), 20);
        TypedTab(buffer, CodeFormat(), shift);
        QCOMPARE(buffer.VerticalScrollPosition(), 20);
        QCOMPARE(buffer.SelStart(), start);
        QCOMPARE(buffer.SelText().left(shift ? 6 : 7), shift ? QStringLiteral("line 3") : QStringLiteral("\tline 3"));
    }
}

void tst_KeyboardRules::enter_data()
{
    QTest::addColumn<int>("indent");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("enter_at_line_end_keeps_two_units") << 0 << "x\n\t\tab|" << "x\n\t\tab\n\t\t|";
    QTest::newRow("enter_mid_line_carries_rest_at_level") << 0 << "x\n\t\tab|cd\ny" << "x\n\t\tab\n\t\t|cd\ny";
    QTest::newRow("enter_inside_indent_unit_after_caret") << 0 << "x\n\t|\tab" << "x\n\t\n|\tab";
    QTest::newRow("enter_at_line_start_copies_indent_above") << 0 << "x\n|\t\tab" << "x\n\t\t\n|\t\tab";
    QTest::newRow("enter_at_offset_zero") << 0 << "|\tab" << "\t\n|\tab";
    QTest::newRow("enter_on_empty_document") << 0 << "|" << "\n|";
    QTest::newRow("enter_on_unindented_line") << 0 << "ab|cd" << "ab\n|cd";
    QTest::newRow("enter_blank_unit") << 4 << "x\n    ab|cd" << "x\n    ab\n    |cd";
    QTest::newRow("enter_blank_unit_partly_after_caret") << 4 << "x\n    ab|  cd" << "x\n    ab\n    |  cd";
    QTest::newRow("selection_from_line_start") << 0 << "x\n[\tab]cd" << "x\n\n|cd";
    QTest::newRow("selection_from_offset_zero") << 0 << "[\tab]cd" << "\n|cd";
    QTest::newRow("selection_with_unit_after") << 0 << "\tab[cd]\tef" << "\tab\n|\tef";
    QTest::newRow("other_selection") << 0 << "\tab[cd]ef" << "\tab\n\t|ef";
    QTest::newRow("selection_takes_first_line_level") << 0 << "\t\tab[c\nd]e" << "\t\tab\n\t\t|e";
    // The start on a line break moves behind it, so the next line's level is used.
    QTest::newRow("selection_from_a_line_break") << 0 << "\t\t\tab[\n\tc]d" << "\t\t\tab\n\n\t|d";
}

void tst_KeyboardRules::enter()
{
    QFETCH(int, indent);
    QFETCH(QString, before);
    QFETCH(QString, after);
    EditBuffer &buffer = document.Make(before);
    TypedEnter(buffer, {.indentUnit = IndentUnit(indent)});
    QCOMPARE(Marked(buffer), after);
    buffer.Undo();
    QCOMPARE(buffer.Text(), ParseMarked(before).text);
    QVERIFY(!buffer.CanUndo());
}

void tst_KeyboardRules::home_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("presses"); // the text after each press
    QTest::newRow("toggles_first_non_blank_and_line_start")
        << "x\n \tab|cd" << QStringList{"x\n \t|abcd", "x\n| \tabcd", "x\n \t|abcd"};
    QTest::newRow("blank_line_goes_to_its_end_then_start")
        << "x\n|  \ny" << QStringList{"x\n  |\ny", "x\n|  \ny"};
    QTest::newRow("blank_last_line") << "x\n\t|" << QStringList{"x\n|\t", "x\n\t|"};
    QTest::newRow("unindented_line_stays_at_start") << "ab|c" << QStringList{"|abc", "|abc"};
    QTest::newRow("selection_goes_to_first_non_blank") << "  a[bc]" << QStringList{"  |abc", "|  abc"};
    QTest::newRow("selection_starting_there_collapses") << "  [ab]" << QStringList{"  |ab"};
}

void tst_KeyboardRules::home()
{
    QFETCH(QString, before);
    QFETCH(QStringList, presses);
    EditBuffer &buffer = document.Make(before);
    for (const QString &expected : presses) {
        QVERIFY(HomeKey(buffer, false, false));
        QCOMPARE(Marked(buffer), expected);
    }
    QVERIFY(!buffer.CanUndo());
}

void tst_KeyboardRules::home_with_shift_or_ctrl_is_left_alone()
{
    EditBuffer &buffer = document.Make(QStringLiteral("  ab|c"));
    QVERIFY(!HomeKey(buffer, true, false));
    QVERIFY(!HomeKey(buffer, false, true));
    QCOMPARE(Marked(buffer), QStringLiteral("  ab|c"));
}

QTEST_MAIN(tst_KeyboardRules)
#include "tst_KeyboardRules.moc"
