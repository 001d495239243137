#include "document/DocumentBuffer.h"
#include "support/MarkedText.h"
#include "templates/IndentEngine.h"

#include <QtTest>

class tst_IndentEngine : public QObject {
    Q_OBJECT

private:
    MarkedDocument document;

private Q_SLOTS:
    void cleanup();
    void repeat_string_data();
    void repeat_string();
    void indent_string_data();
    void indent_string();
    void new_lines();
    void text_follows_and_precedes_data();
    void text_follows_and_precedes();
    void select_lines_data();
    void select_lines();
    void count_tabs_of_a_text_data();
    void count_tabs_of_a_text();
    void count_tabs_of_the_selection();
    void block_prefix_data();
    void block_prefix();
    void block_suffix_data();
    void block_suffix();
};

void tst_IndentEngine::cleanup()
{
    document.Reset();
}

void tst_IndentEngine::repeat_string_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("odd_count") << "ab" << 5 << "ababababab";
    QTest::newRow("power_of_two") << "ab" << 8 << "abababababababab";
    QTest::newRow("once") << "xyz" << 1 << "xyz";
    QTest::newRow("zero") << "ab" << 0 << "";
    QTest::newRow("negative") << "ab" << -3 << "";
    QTest::newRow("empty_text") << "" << 7 << "";
}

void tst_IndentEngine::repeat_string()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, expected);
    const QString original = text;
    QCOMPARE(RepeatString(text, count), expected);
    QCOMPARE(text, original);
}

void tst_IndentEngine::indent_string_data()
{
    QTest::addColumn<int>("indent");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("tab_unit_twice") << 0 << 2 << "\t\t";
    QTest::newRow("four_blanks_twice") << 4 << 2 << "        ";
    QTest::newRow("tab_unit_zero_count") << 0 << 0 << "";
    QTest::newRow("four_blanks_zero_count") << 4 << 0 << "";
    QTest::newRow("negative_count") << 4 << -1 << "";
    QTest::newRow("one_blank_three_times") << 1 << 3 << "   ";
    QTest::newRow("negative_indent_gives_empty_unit") << -3 << 5 << "";
}

void tst_IndentEngine::indent_string()
{
    QFETCH(int, indent);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QCOMPARE(IndentString({.indentUnit = IndentUnit(indent)}, count), expected);
}

void tst_IndentEngine::new_lines()
{
    QCOMPARE(NewLines(3), QStringLiteral("\r\n\r\n\r\n"));
    QCOMPARE(NewLines(1), QStringLiteral("\r\n"));
    QCOMPARE(NewLines(0), QString());
    QCOMPARE(NewLines(-2), QString());
}

void tst_IndentEngine::text_follows_and_precedes_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<bool>("follows");
    QTest::addColumn<bool>("precedes");
    QTest::newRow("around_a_caret") << "ab|cd" << "cd" << true << false;
    QTest::newRow("behind_the_selection_end") << "a[bc]de" << "de" << true << false;
    QTest::newRow("before_the_selection_start") << "ab[cd]e" << "ab" << false << true;
    QTest::newRow("not_inside_the_selection") << "a[bc]d" << "bc" << false << false;
    QTest::newRow("line_break_counts_two") << "ab\n|\ncd" << "\r\n" << true << true;
    QTest::newRow("fewer_characters_than_probe") << "abc|d" << "de" << false << false;
    QTest::newRow("probe_longer_than_the_start") << "a|b" << "xa" << false << false;
    QTest::newRow("empty_probe_at_the_start") << "|ab" << "" << true << true;
    QTest::newRow("empty_probe_at_the_end") << "ab|" << "" << true << true;
}

void tst_IndentEngine::text_follows_and_precedes()
{
    QFETCH(QString, marked);
    QFETCH(QString, probe);
    QFETCH(bool, follows);
    QFETCH(bool, precedes);
    EditBuffer &buffer = document.Make(marked);
    QCOMPARE(TextFollows(buffer, probe), follows);
    QCOMPARE(TextPrecedes(buffer, probe), precedes);
    QCOMPARE(Marked(buffer), marked.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void tst_IndentEngine::select_lines_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("after");
    QTest::newRow("caret_selects_its_line") << "l1\nl2\nli|ne3\nl4" << true << QStringList{"line3"}
                                            << "l1\nl2\n[line3]\nl4";
    QTest::newRow("caret_without_highlight_stays") << "l1\nl2\nli|ne3\nl4" << false << QStringList{"line3"}
                                                   << "l1\nl2\nli|ne3\nl4";
    QTest::newRow("middle_to_middle_selects_whole_lines")
        << "l1\nli[ne2\nline3\nli]ne4\nl5" << true << QStringList{"line2", "line3", "line4"}
        << "l1\n[line2\nline3\nline4]\nl5";
    QTest::newRow("start_on_a_break_leaves_that_line")
        << "l1\nline2[\nline3\nli]ne4" << true << QStringList{"line3", "line4"} << "l1\nline2\n[line3\nline4]";
    QTest::newRow("start_on_a_break_normalised_without_highlight")
        << "l1\nline2[\nline3\nli]ne4" << false << QStringList{"line3", "line4"} << "l1\nline2\n[line3\nli]ne4";
    QTest::newRow("end_behind_a_break_leaves_next_line")
        << "l1\n[line2\n]line3" << true << QStringList{"line2"} << "l1\n[line2]\nline3";
    // The break in front of an empty line stays selected, and so does that line.
    QTest::newRow("end_behind_a_break_keeps_empty_next_line")
        << "l1\n[line2\n]\nline4" << true << QStringList{"line2", ""} << "l1\n[line2\n]\nline4";
    QTest::newRow("start_on_a_break_keeps_empty_line")
        << "l1\n[\nline3]" << true << QStringList{"", "line3"} << "l1\n[\nline3]";
    QTest::newRow("lone_break_collapses_to_next_line_start") << "ab[\n]cd" << false << QStringList{"cd"}
                                                             << "ab\n|cd";
    QTest::newRow("lone_break_then_highlight") << "ab[\n]cd" << true << QStringList{"cd"} << "ab\n[cd]";
    // Offsets 0 and 1 are never normalised, so the break takes both lines in.
    QTest::newRow("start_at_offset_one_not_normalised") << "a[\n]cd" << false << QStringList{"a", "cd"}
                                                        << "a[\n]cd";
    QTest::newRow("start_at_offset_zero_not_normalised") << "[ab\n]cd" << true << QStringList{"ab", "cd"}
                                                         << "[ab\ncd]";
    QTest::newRow("empty_document") << "|" << true << QStringList{""} << "|";
    QTest::newRow("empty_last_line") << "ab\n|" << true << QStringList{""} << "ab\n|";
    QTest::newRow("already_whole_lines") << "x\n[ab\ncd]\ny" << true << QStringList{"ab", "cd"} << "x\n[ab\ncd]\ny";
}

void tst_IndentEngine::select_lines()
{
    QFETCH(QString, marked);
    QFETCH(bool, highlight);
    QFETCH(QStringList, lines);
    QFETCH(QString, after);
    EditBuffer &buffer = document.Make(marked);
    QCOMPARE(SelectLines(buffer, highlight), lines);
    QCOMPARE(Marked(buffer), after);
    QVERIFY(!buffer.CanUndo());
}

void tst_IndentEngine::count_tabs_of_a_text_data()
{
    QTest::addColumn<int>("indent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("two_tabs_and_a_word") << 0 << "\t\tword" << 2;
    QTest::newRow("blank_between_tabs_stops_count") << 0 << "\t \tword" << 1;
    QTest::newRow("blanks_count_nothing_with_tab_unit") << 0 << "    word" << 0;
    QTest::newRow("six_blanks_one_unit_of_four") << 4 << "      word" << 1;
    QTest::newRow("tab_counts_nothing_with_blank_unit") << 4 << "\tword" << 0;
    QTest::newRow("three_blanks_count_nothing") << 4 << "   word" << 0;
    QTest::newRow("only_indentation") << 4 << "        " << 2;
    QTest::newRow("empty_unit_ends") << -2 << "    word" << 0;
}

void tst_IndentEngine::count_tabs_of_a_text()
{
    QFETCH(int, indent);
    QFETCH(QString, text);
    QFETCH(int, expected);
    EditBuffer &buffer = document.Make(QStringLiteral("|"));
    QCOMPARE(CountTabs(buffer, {.indentUnit = IndentUnit(indent)}, text), expected);
}

void tst_IndentEngine::count_tabs_of_the_selection()
{
    const CodeFormat tabs;
    EditBuffer &buffer = document.Make(QStringLiteral("x\n\t\tab[c\n\tde]f"));
    QCOMPARE(CountTabs(buffer, tabs, QString()), 2); // the first covered line, not the caret's
    QCOMPARE(Marked(buffer), QStringLiteral("x\n\t\tab[c\n\tde]f"));
    // A start on a line break is first moved behind it, so the next line is measured.
    EditBuffer &moved = document.Make(QStringLiteral("\t\t\tab[\n\tcd]"));
    QCOMPARE(CountTabs(moved, tabs, QString()), 1);
    QCOMPARE(Marked(moved), QStringLiteral("\t\t\tab\n[\tcd]"));
    QCOMPARE(CountTabs(document.Make(QStringLiteral("|")), tabs, QString()), 0);
}

void tst_IndentEngine::block_prefix_data()
{
    QTest::addColumn<int>("indent");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("expected");
    QTest::newRow("caret_behind_text") << 0 << "x\n\tab|" << -1 << "\r\n\t";
    QTest::newRow("caret_at_line_start") << 0 << "x\n|\tab" << -1 << "\t";
    QTest::newRow("caret_behind_indentation_only") << 0 << "x\n\t|" << -1 << "";
    // On the first line the indentation has no line break before it to match.
    QTest::newRow("first_line_indentation_only") << 0 << "\t|" << -1 << "\r\n\t";
    QTest::newRow("offset_zero") << 0 << "|\tab" << -1 << "";
    QTest::newRow("selection_behind_indentation") << 0 << "x\n\t[ab]" << -1 << "\r\n\t";
    QTest::newRow("given_level_wins") << 0 << "x\n\tab|" << 2 << "\r\n\t\t";
    QTest::newRow("blank_unit") << 4 << "x\n        ab|cd" << -1 << "\r\n        ";
    QTest::newRow("blank_unit_line_start") << 4 << "x\n|    ab" << -1 << "    ";
}

void tst_IndentEngine::block_prefix()
{
    QFETCH(int, indent);
    QFETCH(QString, marked);
    QFETCH(int, level);
    QFETCH(QString, expected);
    QCOMPARE(BlockPrefix(document.Make(marked), {.indentUnit = IndentUnit(indent)}, level), expected);
}

void tst_IndentEngine::block_suffix_data()
{
    QTest::addColumn<int>("indent");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("expected");
    QTest::newRow("end_of_text") << 0 << "\tab|" << -1 << "";
    QTest::newRow("before_a_line_break") << 0 << "\tab|\ncd" << -1 << "";
    QTest::newRow("before_a_word") << 0 << "\tab|cd" << -1 << "\r\n\t";
    QTest::newRow("before_unit_and_word") << 0 << "\tab|\tcd" << -1 << "\r\n";
    QTest::newRow("between_two_units") << 0 << "\t|\tab" << -1 << "\r\n";
    QTest::newRow("selection_before_indentation") << 0 << "\t[ab]\tcd" << -1 << "\r\n\t";
    // Only the selection start is compared with the length, so a selection up to the end
    // still gets a line break.
    QTest::newRow("selection_up_to_the_end") << 0 << "\t[ab]" << -1 << "\r\n\t";
    QTest::newRow("given_level_wins") << 0 << "ab|cd" << 2 << "\r\n\t\t";
    QTest::newRow("blank_unit_before_a_word") << 4 << "    ab|cd" << -1 << "\r\n    ";
}

void tst_IndentEngine::block_suffix()
{
    QFETCH(int, indent);
    QFETCH(QString, marked);
    QFETCH(int, level);
    QFETCH(QString, expected);
    QCOMPARE(BlockSuffix(document.Make(marked), {.indentUnit = IndentUnit(indent)}, level), expected);
}

QTEST_MAIN(tst_IndentEngine)
#include "tst_IndentEngine.moc"
