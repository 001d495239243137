#include "document/DocumentBuffer.h"
#include "document/FindHandler.h"
#include "support/MarkedText.h"

#include <QtTest>

namespace {

// A step that finds nothing leaves the selection where it was; the tables write it as "!".
const QString NotFound = QStringLiteral("!");

// The starts of the matches of findText in text[from, to), one after another as a search reads
// them in the whole region at once: compared lower-cased, never overlapping, and for whole
// words bounded by delimiters or by the region's ends.
QList<int> MatchesIn(const QString &text, int from, int to, const QString &findText, bool wholeWord)
{
    const QString region = text.mid(from, to - from).toLower();
    const QString wanted = findText.toLower();
    const auto delimiter = [](QChar character) {
        return QStringView(u" '\"+-*/=!<>.,;:()[]{}\\\t\r\n").contains(character);
    };
    QList<int> starts;
    for (qsizetype at = region.indexOf(wanted); at >= 0; at = region.indexOf(wanted, at + 1)) {
        const qsizetype end = at + wanted.size();
        if (wholeWord && !((at == 0 || delimiter(region[at - 1])) && (end >= region.size() || delimiter(region[end]))))
            continue;
        starts.append(from + int(at));
        at = end - 1;
    }
    return starts;
}

} // namespace

// The find engine on window-less documents, step by step in the marked notation.
class tst_FindHandler : public QObject {
    Q_OBJECT

    FindHandler handler;
    MarkedDocument document;

private Q_SLOTS:
    void init();
    void steps_data();
    void steps();
    void replace_steps_data();
    void replace_steps();
    void replace_only_what_was_found_data();
    void replace_only_what_was_found();
    void another_document_restarts_the_search();
    void replace_never_acts_on_another_documents_match();
    void closed_document_leaves_no_search_behind();
    void matches_across_the_pieces_read_data();
    void matches_across_the_pieces_read();
    void empty_find_text_finds_nothing();
    void cannot_find_message();
};

void tst_FindHandler::init()
{
    handler = FindHandler();
    document.Reset();
}

void tst_FindHandler::steps_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("findText");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<QStringList>("expected"); // after each step

    QTest::newRow("wrap_order_then_cannot_find_then_a_new_cycle")
        << "abc abc| abc" << "abc" << false << false
        << QStringList{"abc abc [abc]", "[abc] abc abc", "abc [abc] abc", NotFound, "abc abc [abc]"};
    QTest::newRow("case_ignored_finds_every_case")
        << "|abc aBc ABC" << "ABC" << false << false
        << QStringList{"[abc] aBc ABC", "abc [aBc] ABC", "abc aBc [ABC]", NotFound};
    QTest::newRow("match_case_finds_the_exact_case_only")
        << "|abc aBc ABC" << "ABC" << true << false << QStringList{"abc aBc [ABC]", NotFound};
    QTest::newRow("whole_word_skips_the_word_inside_another")
        << "|concat, cat;" << "cat" << false << true << QStringList{"concat, [cat];", NotFound};
    QTest::newRow("whole_word_at_the_end_of_the_text")
        << "|concat cat" << "cat" << false << true << QStringList{"concat [cat]", NotFound};
    QTest::newRow("whole_word_at_the_start_of_the_text_after_the_wrap")
        << "cat concat|" << "cat" << false << true << QStringList{"[cat] concat", NotFound};
    QTest::newRow("whole_word_next_to_punctuation_but_not_underscore")
        << "|(cat)+cat_x.cat" << "cat" << false << true
        << QStringList{"([cat])+cat_x.cat", "(cat)+cat_x.[cat]", NotFound};
    QTest::newRow("whole_word_bounded_by_line_breaks")
        << "|x\ncat\nx" << "cat" << false << true << QStringList{"x\n[cat]\nx", NotFound};
    // The origin cuts the region, and the region's ends bound a word.
    QTest::newRow("whole_word_region_starting_inside_a_word")
        << "con|cat" << "cat" << false << true << QStringList{"con[cat]", NotFound};
    QTest::newRow("match_reaching_over_the_origin_found_after_the_wrap")
        << "ab|cd" << "abcd" << false << false << QStringList{"[abcd]", NotFound};
    QTest::newRow("matches_never_overlap")
        << "|aaaa" << "aa" << false << false << QStringList{"[aa]aa", "aa[aa]", NotFound};
    QTest::newRow("search_starts_after_the_selection")
        << "[abc] abc" << "abc" << false << false << QStringList{"abc [abc]", "[abc] abc", NotFound};
    QTest::newRow("no_occurrence_reports_every_time")
        << "|xyz" << "q" << false << false << QStringList{NotFound, NotFound};
    QTest::newRow("match_across_a_line_break")
        << "|a\nb a\nb" << "a\r\nb" << false << false << QStringList{"[a\nb] a\nb", "a\nb [a\nb]", NotFound};
    // Lower-casing "İ" as a whole string gives two characters and shifts every later offset.
    QTest::newRow("dotted_capital_i_before_the_match_keeps_offsets")
        << "|İİ abc" << "abc" << false << false << QStringList{"İİ [abc]", NotFound};
    QTest::newRow("dotted_capital_i_matches_one_character")
        << "|İstanbul istanbul" << "İ" << false << false
        << QStringList{"[İ]stanbul istanbul", "İstanbul [i]stanbul", NotFound};
    QTest::newRow("dotted_capital_i_whole_word")
        << "|İİ ii İi" << "ii" << false << true << QStringList{"[İİ] ii İi", "İİ [ii] İi", "İİ ii [İi]", NotFound};
    QTest::newRow("sharp_s_is_one_character_not_ss")
        << "|STRASSE Straße" << "ß" << false << false << QStringList{"STRASSE Stra[ß]e", NotFound};
    QTest::newRow("sharp_s_word_ignoring_case")
        << "|STRASSE STRAẞE" << "straße" << false << false << QStringList{"STRASSE [STRAẞE]", NotFound};
    QTest::newRow("letter_outside_the_basic_plane")
        << "|a𐐀b 𐐨" << "𐐨" << false << false << QStringList{"a[𐐀]b 𐐨", "a𐐀b [𐐨]", NotFound};
    QTest::newRow("letter_outside_the_basic_plane_match_case")
        << "|a𐐀b 𐐨" << "𐐨" << true << false << QStringList{"a𐐀b [𐐨]", NotFound};
}

void tst_FindHandler::steps()
{
    QFETCH(QString, marked);
    QFETCH(QString, findText);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(QStringList, expected);

    EditBuffer &buffer = document.Make(marked);
    handler.FindText = findText;
    handler.MatchCase = matchCase;
    handler.WholeWord = wholeWord;
    for (int step = 0; step < expected.size(); ++step) {
        const QString before = Marked(buffer);
        const bool found = handler.FindIt(buffer);
        const QString &want = expected.at(step);
        QVERIFY2(found == (want != NotFound), qPrintable(QStringLiteral("step %1").arg(step + 1)));
        QCOMPARE(Marked(buffer), want == NotFound ? before : want);
        QCOMPARE(handler.SearchState == FindHandler::Search::None, want == NotFound);
    }
}

void tst_FindHandler::replace_steps_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("findText");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QStringList>("expected"); // after each press of Replace

    QTest::newRow("first_press_only_finds_then_each_replaces_and_finds")
        << "|cat dog cat" << "cat" << "tiger"
        << QStringList{"[cat] dog cat", "tiger dog [cat]", "tiger dog tiger|"};
    QTest::newRow("replacement_with_the_find_text_is_found_only_after_the_wrap")
        << "|a a" << "a" << "aa" << QStringList{"[a] a", "aa [a]", "[a]a aa"};
    QTest::newRow("shorter_replacement_across_lines")
        << "|ab\nab\nab" << "ab" << "x" << QStringList{"[ab]\nab\nab", "x\n[ab]\nab", "x\nx\n[ab]", "x\nx\nx|"};
    QTest::newRow("empty_replacement_deletes")
        << "|a-b-c" << "-" << "" << QStringList{"a[-]b-c", "ab[-]c", "ab|c"};
    QTest::newRow("case_ignored_replaces_every_case")
        << "|Cat CAT" << "cat" << "dog" << QStringList{"[Cat] CAT", "dog [CAT]", "dog dog|"};
}

void tst_FindHandler::replace_steps()
{
    QFETCH(QString, marked);
    QFETCH(QString, findText);
    QFETCH(QString, replacement);
    QFETCH(QStringList, expected);

    EditBuffer &buffer = document.Make(marked);
    handler.FindText = findText;
    for (const QString &want : std::as_const(expected)) {
        handler.Replace(buffer, replacement);
        QCOMPARE(Marked(buffer), want);
    }
}

void tst_FindHandler::replace_only_what_was_found_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("overwrite"); // put there first, when not empty
    QTest::addColumn<QString>("expected");

    QTest::newRow("caret_moved") << 0 << 0 << "" << "cat dog [cat]";
    QTest::newRow("other_text_selected") << 4 << 7 << "" << "cat dog [cat]";
    QTest::newRow("match_extended") << 0 << 4 << "" << "cat dog [cat]";
    // Without the document's change notice the search goes on, but the selection no longer
    // holds what was found.
    QTest::newRow("same_place_other_text") << 0 << 3 << "cow" << "cow dog [cat]";
    QTest::newRow("still_the_match") << 0 << 3 << "" << "new dog [cat]";
}

void tst_FindHandler::replace_only_what_was_found()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, overwrite);
    QFETCH(QString, expected);

    EditBuffer &buffer = document.Make(QStringLiteral("|cat dog cat"));
    handler.FindText = QStringLiteral("cat");
    QVERIFY(handler.FindIt(buffer));
    QCOMPARE(Marked(buffer), QStringLiteral("[cat] dog cat"));
    if (!overwrite.isEmpty()) {
        buffer.SetSelection(start, end);
        buffer.ReplaceSelection(overwrite);
    }
    buffer.SetSelection(start, end);
    QVERIFY(handler.Replace(buffer, QStringLiteral("new")));
    QCOMPARE(Marked(buffer), expected);
}

void tst_FindHandler::another_document_restarts_the_search()
{
    DocumentBuffer first(QStringLiteral("abc abc"));
    DocumentBuffer second(QStringLiteral("xx abc"));
    second.SetSelStart(second.Length());
    handler.FindText = QStringLiteral("abc");
    QVERIFY(handler.FindIt(first));
    QCOMPARE(Marked(first), QStringLiteral("[abc] abc"));

    // The first document's snapshot would put the next match at 4 ... 7 of the second.
    QVERIFY(handler.FindIt(second));
    QCOMPARE(Marked(second), QStringLiteral("xx [abc]"));
    QCOMPARE(Marked(first), QStringLiteral("[abc] abc"));

    // Back in the first document the search starts again from its selection.
    QVERIFY(handler.FindIt(first));
    QCOMPARE(Marked(first), QStringLiteral("abc [abc]"));
    QVERIFY(handler.FindIt(first));
    QCOMPARE(Marked(first), QStringLiteral("[abc] abc"));
}

void tst_FindHandler::replace_never_acts_on_another_documents_match()
{
    DocumentBuffer first(QStringLiteral("cat cat"));
    DocumentBuffer second(QStringLiteral("cat cat"));
    second.SetSelection(0, 3); // the very place of the first document's match
    handler.FindText = QStringLiteral("cat");
    QVERIFY(handler.FindIt(first));
    QCOMPARE(Marked(first), QStringLiteral("[cat] cat"));

    QVERIFY(handler.Replace(second, QStringLiteral("dog")));
    QCOMPARE(Marked(second), QStringLiteral("cat [cat]"));
    QCOMPARE(first.Text(), QStringLiteral("cat cat"));
    QVERIFY(handler.Replace(second, QStringLiteral("dog")));
    QCOMPARE(Marked(second), QStringLiteral("[cat] dog"));
}

void tst_FindHandler::closed_document_leaves_no_search_behind()
{
    handler.FindText = QStringLiteral("cat");
    QVERIFY(handler.FindIt(document.Make(QStringLiteral("|cat cat"))));
    document.Reset();
    // The next document may well take the closed one's place in memory.
    EditBuffer &next = document.Make(QStringLiteral("[cat] cat"));
    QVERIFY(handler.Replace(next, QStringLiteral("dog")));
    QCOMPARE(Marked(next), QStringLiteral("cat [cat]"));
}

void tst_FindHandler::matches_across_the_pieces_read_data()
{
    QTest::addColumn<QString>("findText");
    QTest::addColumn<bool>("wholeWord");
    QTest::newRow("word_in_any_case") << "Key" << false;
    QTest::newRow("text_over_a_line_break") << "end\r\nline" << false;
    QTest::newRow("whole_word_only") << "key" << true;
    QTest::newRow("longer_than_most_pieces_overlap") << "of text with KEY inside, and " << false;
}

void tst_FindHandler::matches_across_the_pieces_read()
{
    // A step reads the document a growing piece at a time from the end of the last match;
    // matches that end just before, reach over and start just after each piece's end are
    // found as in the whole text at once, in the same order, and so are the wrapped ones.
    QFETCH(QString, findText);
    QFETCH(bool, wholeWord);
    const auto filler = [](int length) -> QString {
        QString text = QStringLiteral(" ");
        for (int at = 1; text.size() < length - 1; ++at)
            text += at % 23 == 0 ? QStringLiteral("\r\n") : QStringLiteral("zq ");
        text.truncate(length - 1);
        return text + QLatin1Char(' ');
    };
    QString text;
    int spelling = 0;
    for (const int ends : {254, 255, 256, 766, 767, 768, 1790, 1791, 1792, 3839, 10, 3841}) {
        const int gap = ends - int(findText.size()) + 1; // the match's last character at ends
        text += filler(std::max(gap, 2));
        text += ++spelling % 2 ? findText.toUpper() : findText;
    }
    text += filler(500);
    DocumentBuffer buffer(text);
    const int origin = 300;
    buffer.SetSelStart(origin);
    handler.FindText = findText;
    handler.WholeWord = wholeWord;

    QList<int> expected = MatchesIn(text, origin, int(text.size()), findText, wholeWord);
    const int wrapEnd = expected.isEmpty() ? origin + int(findText.size()) - 1 : expected.first();
    expected += MatchesIn(text, 0, wrapEnd, findText, wholeWord);
    QCOMPARE(expected.size(), 12);
    QList<int> found;
    while (handler.FindIt(buffer)) {
        QCOMPARE(buffer.SelLength(), findText.size());
        found.append(buffer.SelStart());
    }
    QCOMPARE(found, expected);
}

void tst_FindHandler::empty_find_text_finds_nothing()
{
    EditBuffer &buffer = document.Make(QStringLiteral("a|bc"));
    QVERIFY(!handler.FindIt(buffer));
    QVERIFY(!handler.Replace(buffer, QStringLiteral("x")));
    QCOMPARE(Marked(buffer), QStringLiteral("a|bc"));
    QCOMPARE(handler.SearchState, FindHandler::Search::None);
}

void tst_FindHandler::cannot_find_message()
{
    handler.FindText = QStringLiteral("say \"hi\"");
    QCOMPARE(handler.CannotFindMessage(), QStringLiteral("Cannot find \"say \"hi\"\""));
}

QTEST_GUILESS_MAIN(tst_FindHandler)
#include "tst_FindHandler.moc"
