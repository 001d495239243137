#include "document/BracketMatch.h"
#include "document/JavaSyntax.h"
#include "document/SyntaxHighlighter.h"
#include "document/WebSyntax.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPlainTextDocumentLayout>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

namespace {

const char *const KindNames[] = {"Keyword", "Literal", "String", "Escape", "Comment", "Annotation", "Number",
                                 "Tag", "Attribute", "Value", "Entity", "JspDelimiter", "Embedded"};

// "Kind(text)" for each run of touching tokens of one kind, in order.
QStringList Describe(QStringView line, const SyntaxTokens &tokens)
{
    SyntaxTokens runs;
    for (const SyntaxToken &token : tokens) {
        if (!runs.isEmpty() && runs.last().kind == token.kind && runs.last().start + runs.last().length == token.start)
            runs.last().length += token.length;
        else
            runs.append(token);
    }
    QStringList described;
    for (const SyntaxToken &run : runs)
        described.append(QString::fromLatin1(KindNames[int(run.kind)]) + u'(' + line.sliced(run.start, run.length) + u')');
    return described;
}

// The kind the highlighter gave the character at column of line, or -1 for none.
int KindAt(const QTextDocument &document, int line, int column)
{
    const QTextBlock block = document.findBlockByNumber(line);
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (column >= range.start && column < range.start + range.length && range.format.hasProperty(SyntaxFormats::KindProperty))
            return range.format.intProperty(SyntaxFormats::KindProperty);
    }
    return -1;
}

int Kind(TokenKind kind)
{
    return static_cast<int>(kind);
}

// A document highlighted by environment, its slices left to the event loop.
struct Highlighted {
    Highlighted(const QString &text, DocumentEnvironment environment) : document(text), highlighter(&document)
    {
        // The text area's layout: a document reports its changes only once it has one.
        document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
        highlighter.SetEnvironment(environment);
    }
    bool Settled() const { return !highlighter.Pending(); }
    QTextDocument document;
    SyntaxHighlighter highlighter;
};

} // namespace

class tst_SyntaxHighlighter : public QObject {
    Q_OBJECT
private slots:
    void java_tokens_data();
    void java_tokens();
    void web_tokens_data();
    void web_tokens();
    void comment_spans_blocks_and_follows_edits();
    void string_with_escaped_quote_stays_one_string();
    void jsp_scriptlet_inside_html_across_lines();
    void web_state_returns_after_jsp_inside_a_value();
    void large_change_finishes_in_slices();
    void keystroke_leaves_nothing_pending();
    void colouring_lays_nothing_out();
    void blanks_join_tokens_of_one_kind();
    void recolouring_sets_only_changed_formats();
    void text_environment_clears_colours();
    void colours_stay_readable_on_dark_and_light_bases();
    void brackets_data();
    void brackets();
};

void tst_SyntaxHighlighter::java_tokens_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("keywords_and_literals") << "public static final boolean on = true;"
                                           << QStringList{"Keyword(public)", "Keyword(static)", "Keyword(final)", "Keyword(boolean)", "Literal(true)"};
    QTest::newRow("identifiers_containing_keywords_are_plain") << "int interval = newValue;" << QStringList{"Keyword(int)"};
    QTest::newRow("string_with_escapes")
        << R"(s = "a\tb\"c";)" << QStringList{R"q(String("a))q", R"(Escape(\t))", "String(b)", R"q(Escape(\"))q", R"q(String(c"))q"};
    QTest::newRow("unicode_and_octal_escapes")
        << R"(c = '\u0041' + "\101";)" << QStringList{"String(')", R"(Escape(\u0041))", "String(')", R"q(String("))q", R"(Escape(\101))", R"q(String("))q"};
    QTest::newRow("escaped_backslash_then_quote_closes") << R"(x = "\\"; y)" << QStringList{R"q(String("))q", R"(Escape(\\))", R"q(String("))q"};
    QTest::newRow("char_literal_quote") << R"(c = '\''; d)" << QStringList{"String(')", R"(Escape(\'))", "String(')"};
    QTest::newRow("unterminated_string_ends_with_line") << R"(s = "open)" << QStringList{R"(String("open))"};
    QTest::newRow("line_comment") << "x = 1; // int y" << QStringList{"Number(1)", "Comment(// int y)"};
    QTest::newRow("slash_inside_string_is_no_comment") << R"(u = "http://x";)" << QStringList{R"(String("http://x"))"};
    QTest::newRow("annotation_qualified") << "@java.lang.Override void run()"
                                          << QStringList{"Annotation(@java.lang.Override)", "Keyword(void)"};
    QTest::newRow("numbers") << "a = 0x1F + 1_000L + 1.5e-3f + .5 + x2;"
                             << QStringList{"Number(0x1F)", "Number(1_000L)", "Number(1.5e-3f)", "Number(.5)"};
    QTest::newRow("comment_closed_on_same_line") << "a /* b */ int" << QStringList{"Comment(/* b */)", "Keyword(int)"};
}

void tst_SyntaxHighlighter::java_tokens()
{
    QFETCH(QString, line);
    QFETCH(QStringList, expected);
    SyntaxTokens tokens;
    QCOMPARE(JavaSyntax::Scan(line, 0, line.size(), JavaSyntax::Code, tokens), JavaSyntax::Code);
    QCOMPARE(Describe(line, tokens), expected);
}

void tst_SyntaxHighlighter::web_tokens_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("tag_attributes_values")
        << R"(<a href="x.htm" target=_top>Go</a>)"
        << QStringList{"Tag(<a)", "Attribute(href)", R"(Value("x.htm"))", "Attribute(target)", "Value(_top)", "Tag(>)", "Tag(</a>)"};
    QTest::newRow("entities_in_text") << "a &amp; b &#160; c & d" << QStringList{"Entity(&amp;)", "Entity(&#160;)"};
    QTest::newRow("comment") << "x <!-- <b> --> y" << QStringList{"Comment(<!-- <b> -->)"};
    QTest::newRow("jsp_comment_hides_markup") << "<%-- <b> %> --%><i>"
                                              << QStringList{"Comment(<%-- <b> %> --%>)", "Tag(<i>)"};
    QTest::newRow("jsp_directive")
        << R"(<%@ page import="java.util.*" %>)"
        << QStringList{"JspDelimiter(<%@)", "Keyword(page)", "Attribute(import)", R"(Value("java.util.*"))", "JspDelimiter(%>)"};
    QTest::newRow("jsp_expression_is_java")
        << "<b><%= new Integer(42) %></b>"
        << QStringList{"Tag(<b>)", "JspDelimiter(<%=)", "Keyword(new)", "Number(42)", "JspDelimiter(%>)", "Tag(</b>)"};
    // The container ends the code at the first %>, even inside a Java string.
    QTest::newRow("jsp_code_ends_at_first_close") << R"(<% s = "a%>b"; %>)"
                                                  << QStringList{"JspDelimiter(<%)", R"q(String("a))q", "JspDelimiter(%>)"};
    QTest::newRow("script_body_one_colour")
        << "<script type=\"text/javascript\">if (a < b) x();</SCRIPT>"
        << QStringList{"Tag(<script)", "Attribute(type)", R"(Value("text/javascript"))", "Tag(>)", "Embedded(if (a < b) x();)", "Tag(</SCRIPT>)"};
    QTest::newRow("style_body_one_colour") << "<style>p { color: red }</style>"
                                           << QStringList{"Tag(<style>)", "Embedded(p { color: red })", "Tag(</style>)"};
    QTest::newRow("self_closed_script_has_no_body")
        << "<script src=\"a.js\"/>text &lt;" << QStringList{"Tag(<script)", "Attribute(src)", R"(Value("a.js"))", "Tag(/>)", "Entity(&lt;)"};
    QTest::newRow("unquoted_value_takes_the_slash") << "<script src=a.js/>x"
                                                   << QStringList{"Tag(<script)", "Attribute(src)", "Value(a.js/)", "Tag(>)", "Embedded(x)"};
    QTest::newRow("less_than_in_text_is_no_tag") << "a < b" << QStringList{};
}

void tst_SyntaxHighlighter::web_tokens()
{
    QFETCH(QString, line);
    QFETCH(QStringList, expected);
    SyntaxTokens tokens;
    WebSyntax::Scan(line, -1, tokens);
    QCOMPARE(Describe(line, tokens), expected);
}

void tst_SyntaxHighlighter::comment_spans_blocks_and_follows_edits()
{
    Highlighted text(QStringLiteral("int a; /* opened\nint b;\n\"not a string\nstill */ int c;\nint d;"), DocumentEnvironment::Java);
    QTRY_VERIFY(text.Settled());
    QCOMPARE(KindAt(text.document, 0, 0), Kind(TokenKind::Keyword));
    QCOMPARE(KindAt(text.document, 0, 7), Kind(TokenKind::Comment));
    QCOMPARE(KindAt(text.document, 1, 0), Kind(TokenKind::Comment));
    QCOMPARE(KindAt(text.document, 2, 0), Kind(TokenKind::Comment));
    QCOMPARE(KindAt(text.document, 3, 6), Kind(TokenKind::Comment));
    QCOMPARE(KindAt(text.document, 3, 9), Kind(TokenKind::Keyword));
    QCOMPARE(KindAt(text.document, 4, 0), Kind(TokenKind::Keyword));
    QCOMPARE(SyntaxHighlighter::LineState(text.document.findBlockByNumber(2)), int(JavaSyntax::BlockComment));
    QCOMPARE(SyntaxHighlighter::LineState(text.document.findBlockByNumber(3)), int(JavaSyntax::Code));

    // Taking the close away turns the following lines into comment; giving it back restores them.
    QTextCursor close(text.document.findBlockByNumber(3));
    close.setPosition(close.position() + 6);
    close.setPosition(close.position() + 2, QTextCursor::KeepAnchor);
    close.removeSelectedText();
    QCOMPARE(KindAt(text.document, 3, 7), Kind(TokenKind::Comment));
    QCOMPARE(KindAt(text.document, 4, 0), Kind(TokenKind::Comment));
    close.insertText(QStringLiteral("*/"));
    QCOMPARE(KindAt(text.document, 3, 9), Kind(TokenKind::Keyword));
    QCOMPARE(KindAt(text.document, 4, 0), Kind(TokenKind::Keyword));
    QVERIFY(text.Settled());
}

void tst_SyntaxHighlighter::string_with_escaped_quote_stays_one_string()
{
    Highlighted text(QStringLiteral("String s = \"say \\\"int\\\" here\"; int n;\nint m;"), DocumentEnvironment::Java);
    QTRY_VERIFY(text.Settled());
    const QString line = text.document.firstBlock().text();
    QCOMPARE(KindAt(text.document, 0, int(line.indexOf(u"int"))), Kind(TokenKind::String));
    QCOMPARE(KindAt(text.document, 0, int(line.indexOf(u"\\\""))), Kind(TokenKind::Escape));
    QCOMPARE(KindAt(text.document, 0, int(line.indexOf(u"here"))), Kind(TokenKind::String));
    QCOMPARE(KindAt(text.document, 0, int(line.lastIndexOf(u"int"))), Kind(TokenKind::Keyword));
    QCOMPARE(KindAt(text.document, 1, 0), Kind(TokenKind::Keyword));
}

void tst_SyntaxHighlighter::jsp_scriptlet_inside_html_across_lines()
{
    Highlighted text(QStringLiteral("<p class=\"x\">\n<%\n  for (int i = 0; i < 3; i++) { /* count\n  on */ %>\n<b>&amp;</b>\n<% } %>"),
                     DocumentEnvironment::Web);
    QTRY_VERIFY(text.Settled());
    QCOMPARE(KindAt(text.document, 0, 0), Kind(TokenKind::Tag));
    QCOMPARE(KindAt(text.document, 0, 3), Kind(TokenKind::Attribute));
    QCOMPARE(KindAt(text.document, 1, 0), Kind(TokenKind::JspDelimiter));
    QCOMPARE(KindAt(text.document, 2, 2), Kind(TokenKind::Keyword)); // for
    QCOMPARE(KindAt(text.document, 2, 7), Kind(TokenKind::Keyword)); // int
    QCOMPARE(KindAt(text.document, 2, 15), Kind(TokenKind::Number));
    QCOMPARE(KindAt(text.document, 2, 33), Kind(TokenKind::Comment));
    QCOMPARE(KindAt(text.document, 3, 2), Kind(TokenKind::Comment)); // the Java comment goes on
    QCOMPARE(KindAt(text.document, 3, 8), Kind(TokenKind::JspDelimiter));
    QCOMPARE(KindAt(text.document, 4, 0), Kind(TokenKind::Tag)); // HTML again after %>
    QCOMPARE(KindAt(text.document, 4, 3), Kind(TokenKind::Entity));
    QCOMPARE(KindAt(text.document, 5, 0), Kind(TokenKind::JspDelimiter));
}

void tst_SyntaxHighlighter::web_state_returns_after_jsp_inside_a_value()
{
    Highlighted text(QStringLiteral("<a href=\"<%= base %>/x.htm\"\n   title='t'>link &lt;</a>\n<!-- open\n<%-- hidden\n--%> still -->after &gt;"),
                     DocumentEnvironment::Web);
    QTRY_VERIFY(text.Settled());
    QCOMPARE(KindAt(text.document, 0, 9), Kind(TokenKind::JspDelimiter));
    QCOMPARE(KindAt(text.document, 0, 21), Kind(TokenKind::Value)); // /x.htm, back inside the value
    QCOMPARE(KindAt(text.document, 1, 3), Kind(TokenKind::Attribute)); // the tag goes on over the line
    QCOMPARE(KindAt(text.document, 1, 9), Kind(TokenKind::Value));
    QCOMPARE(KindAt(text.document, 1, 18), Kind(TokenKind::Entity)); // text after the tag closed
    QCOMPARE(KindAt(text.document, 3, 0), Kind(TokenKind::Comment));
    QCOMPARE(KindAt(text.document, 4, 6), Kind(TokenKind::Comment)); // the HTML comment resumes
    const QString last = text.document.findBlockByNumber(4).text();
    QCOMPARE(KindAt(text.document, 4, int(last.indexOf(u"after"))), -1);
    QCOMPARE(KindAt(text.document, 4, int(last.indexOf(u"&gt;"))), Kind(TokenKind::Entity));
}

void tst_SyntaxHighlighter::large_change_finishes_in_slices()
{
    const int lines = 3 * SyntaxHighlighter::SliceBlocks;
    QString code;
    for (int line = 0; line < lines; ++line)
        code += QStringLiteral("int x%1 = %1;\n").arg(line);
    Highlighted text(code, DocumentEnvironment::Java);
    QVERIFY(!text.Settled()); // more than one slice of work waits for the event loop
    QTRY_VERIFY(text.Settled());
    QCOMPARE(KindAt(text.document, lines - 1, 0), Kind(TokenKind::Keyword));

    // Opening a comment on the first line reaches the last line only through slices.
    QTextCursor(&text.document).insertText(QStringLiteral("/*"));
    QCOMPARE(KindAt(text.document, 1, 0), Kind(TokenKind::Comment));
    QVERIFY(!text.Settled());
    QCOMPARE(KindAt(text.document, lines - 1, 0), Kind(TokenKind::Keyword));
    QTRY_VERIFY(text.Settled());
    QCOMPARE(KindAt(text.document, lines - 1, 0), Kind(TokenKind::Comment));
}

void tst_SyntaxHighlighter::keystroke_leaves_nothing_pending()
{
    QString code;
    for (int line = 0; line < 3 * SyntaxHighlighter::SliceBlocks; ++line)
        code += QStringLiteral("int x%1 = %1; // note\n").arg(line);
    Highlighted text(code, DocumentEnvironment::Java);
    QTRY_VERIFY(text.Settled());
    QTextCursor cursor(text.document.findBlockByNumber(SyntaxHighlighter::SliceBlocks));
    cursor.insertText(QStringLiteral("long "));
    QVERIFY(text.Settled());
    QCOMPARE(KindAt(text.document, SyntaxHighlighter::SliceBlocks, 0), Kind(TokenKind::Keyword));
    QCOMPARE(KindAt(text.document, SyntaxHighlighter::SliceBlocks, 5), Kind(TokenKind::Keyword));
}

void tst_SyntaxHighlighter::colouring_lays_nothing_out()
{
    QString code;
    for (int line = 0; line < SyntaxHighlighter::SliceBlocks / 2; ++line)
        code += QStringLiteral("int x%1 = %1; /* note */\n").arg(line);
    Highlighted text(code, DocumentEnvironment::Text);
    // Lines are shaped when a view shows them, never for their colours: the layout never
    // measures a line while they are coloured.
    QSignalSpy measured(text.document.documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged);
    text.highlighter.SetEnvironment(DocumentEnvironment::Java);
    QTRY_VERIFY(text.Settled());
    QCOMPARE(measured.size(), 0);
    for (QTextBlock block = text.document.firstBlock(); block.isValid(); block = block.next()) {
        QCOMPARE(block.layout()->lineCount(), 0);
        QCOMPARE(block.layout()->formats().size(), block.length() > 1 ? 3 : 0);
    }
}

// Each range of a line is shaped on its own; tokens of one kind with only blanks between
// them make one range, and anything else between them keeps them apart.
void tst_SyntaxHighlighter::blanks_join_tokens_of_one_kind()
{
    Highlighted text(QStringLiteral("public static \tfinal int x = 1, 2;\n"), DocumentEnvironment::Java);
    QTRY_VERIFY(text.Settled());
    const QList<QTextLayout::FormatRange> ranges = text.document.firstBlock().layout()->formats();
    QCOMPARE(ranges.size(), 3);
    QCOMPARE(ranges[0].start, 0);
    QCOMPARE(ranges[0].length, int(QStringLiteral("public static \tfinal int").size()));
    QCOMPARE(KindAt(text.document, 0, 6), Kind(TokenKind::Keyword));
    QCOMPARE(KindAt(text.document, 0, 25), -1); // "x" is no keyword
    QCOMPARE(ranges[1].length, 1);              // "1" and "2": a comma between
    QCOMPARE(ranges[2].length, 1);
}

void tst_SyntaxHighlighter::recolouring_sets_only_changed_formats()
{
    QString code;
    for (int line = 0; line < 50; ++line)
        code += QStringLiteral("int x%1 = %1; // note\n").arg(line);
    Highlighted text(code, DocumentEnvironment::Java);
    QTRY_VERIFY(text.Settled());
    const auto layOutAll = [&text] {
        for (QTextBlock block = text.document.firstBlock(); block.isValid(); block = block.next())
            text.document.documentLayout()->blockBoundingRect(block);
    };
    const auto laidOut = [&text] {
        int count = 0;
        for (QTextBlock block = text.document.firstBlock(); block.isValid(); block = block.next())
            count += block.layout()->lineCount() > 0 ? 1 : 0;
        return count;
    };
    layOutAll();
    const int lines = text.document.blockCount();
    QCOMPARE(laidOut(), lines);

    // The same colours again leave every line as it was laid out.
    QPalette palette = QGuiApplication::palette();
    text.highlighter.SetPalette(palette);
    QTRY_VERIFY(text.Settled());
    QCOMPARE(laidOut(), lines);

    // New colours reach every coloured line.
    palette.setColor(QPalette::Base, QColor(20, 20, 20));
    text.highlighter.SetPalette(palette);
    QTRY_VERIFY(text.Settled());
    const SyntaxFormats dark(palette);
    for (QTextBlock block = text.document.firstBlock(); block.next().isValid(); block = block.next())
        QCOMPARE(block.layout()->formats().first().format.foreground().color(),
                 dark.Of(TokenKind::Keyword).foreground().color());
}

void tst_SyntaxHighlighter::text_environment_clears_colours()
{
    Highlighted text(QStringLiteral("int a; /* b\n*/"), DocumentEnvironment::Java);
    QTRY_VERIFY(text.Settled());
    QVERIFY(!text.document.firstBlock().layout()->formats().isEmpty());
    text.highlighter.SetEnvironment(DocumentEnvironment::Text);
    QTRY_VERIFY(text.Settled());
    for (QTextBlock block = text.document.firstBlock(); block.isValid(); block = block.next()) {
        QVERIFY(block.layout()->formats().isEmpty());
        QCOMPARE(block.userState(), -1);
    }
}

void tst_SyntaxHighlighter::colours_stay_readable_on_dark_and_light_bases()
{
    for (const QColor &base : {QColor(Qt::white), QColor(30, 30, 30)}) {
        QPalette palette;
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::PlaceholderText, base.lightnessF() < 0.5 ? QColor(150, 150, 150) : QColor(110, 110, 110));
        const SyntaxFormats formats(palette);
        for (int kind = 0; kind < TokenKindCount; ++kind) {
            const QColor colour = formats.Of(static_cast<TokenKind>(kind)).foreground().color();
            QVERIFY2(std::abs(colour.lightnessF() - base.lightnessF()) > 0.3, KindNames[kind]);
            QCOMPARE(formats.Of(static_cast<TokenKind>(kind)).intProperty(SyntaxFormats::KindProperty), kind);
        }
    }
}

void tst_SyntaxHighlighter::brackets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("bracket");
    QTest::addColumn<int>("partner");
    QTest::newRow("after_caret_forward_nested") << "f(a(b), c)" << 1 << 1 << 9;
    QTest::newRow("before_caret_backward") << "f(a(b), c)" << 10 << 9 << 1;
    QTest::newRow("after_caret_wins_over_before") << "()[]" << 2 << 2 << 3;
    QTest::newRow("across_lines") << "{\n  {\n  }\n}" << 0 << 0 << 10;
    QTest::newRow("brackets_in_strings_and_comments_ignored") << "f(\")\" /* ) */, x)" << 1 << 1 << 16;
    QTest::newRow("unmatched") << "f(a" << 1 << 1 << -1;
    QTest::newRow("no_bracket_beside_caret") << "abc" << 1 << -2 << -2;
    QTest::newRow("bracket_inside_string_marks_nothing") << "s = \"(\";" << 5 << -2 << -2;
}

void tst_SyntaxHighlighter::brackets()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, bracket);
    QFETCH(int, partner);
    Highlighted highlighted(text, DocumentEnvironment::Java);
    QTRY_VERIFY(highlighted.Settled());
    const std::optional<BracketPair> pair = MatchBracket(highlighted.document, caret);
    QCOMPARE(pair.has_value(), bracket != -2);
    if (pair) {
        QCOMPARE(pair->bracket, bracket);
        QCOMPARE(pair->partner, partner);
    }
}

QTEST_MAIN(tst_SyntaxHighlighter)
#include "tst_SyntaxHighlighter.moc"
