#include "support/MarkedText.h"
#include "support/TemplateMenuCheck.h"
#include "templates/WebTemplates.h"

#include <QSet>
#include <QtTest>

Q_DECLARE_METATYPE(WebTemplate)

// The expected texts are in the marked notation; the "[]" of Read Cookies' array type is
// literal text there, as no case selects it.
class tst_WebTemplates : public QObject {
    Q_OBJECT

    CodeFormat format;
    MarkedDocument document;

    void UseFormat(int indent, bool nextLine, bool upperHTML) { format = {nextLine, IndentUnit(indent), upperHTML}; }

    // Inserts the template into the marked text, compares the outcome and checks that one
    // Undo takes it all back.
    void Check(const std::function<void(EditBuffer &)> &insert, const QString &before, const QString &after)
    {
        EditBuffer &buffer = document.Make(before);
        insert(buffer);
        QCOMPARE(Marked(buffer), after);
        if (buffer.CanUndo())
            buffer.Undo();
        QCOMPARE(buffer.Text(), ParseMarked(before).text);
        QVERIFY(!buffer.CanUndo());
    }

private Q_SLOTS:
    void cleanup() { document.Reset(); }
    void every_template_data();
    void every_template();
    void insertion_data();
    void insertion();
    void color_data();
    void color();
    void menu_tables_cover_every_template_once();
};

// All in the Next Line format with a tab unit and lower-case HTML, the caret behind a
// statement at level 1 with a line following.
void tst_WebTemplates::every_template_data()
{
    QTest::addColumn<WebTemplate>("item");
    QTest::addColumn<QString>("inserted"); // what comes between the statement and the next line
    using enum WebTemplate;
    QTest::newRow("import_package") << Import << "<%@page import=\"|\"%>";
    QTest::newRow("include_page") << Include << "<%@include file=\"|\"%>";
    QTest::newRow("scriptlet") << Scriptlet << "<%|%>";
    QTest::newRow("use_bean") << UseBean << "<jsp:useBean class=\"|\" id=\"\" scope=\"page\"/>";
    QTest::newRow("set_property") << SetProperty << "<jsp:setProperty name=\"|\" property=\"\" value=\"\"/>";
    QTest::newRow("get_property") << GetProperty << "<jsp:getProperty name=\"|\" property=\"\"/>";
    QTest::newRow("out_println") << ServletPrintln << "out.println(|);";
    QTest::newRow("encode_url") << EncodeURL << "response.encodeURL(|)";
    // Cookies: the calls that exist, and a Cookie made with a name and value.
    QTest::newRow("set_cookie") << SetCookie
                                << "\n\tCookie c=new Cookie(\"name\",\"value\");"
                                   "\n\t[//TODO: write data to cookie]"
                                   "\n\tresponse.addCookie(c);";
    QTest::newRow("read_cookies") << ReadCookies
                                  << "\n\tCookie[] ca=request.getCookies();"
                                     "\n\tfor(int i=0;ca!=null&&i<ca.length;i++)"
                                     "\n\t{"
                                     "\n\t\t[//TODO: process cookies]"
                                     "\n\t}";
    QTest::newRow("file_read") << FileRead
                               << "\n\t"
                                  "\n\tfinal String filename=application.getRealPath(\"|\");  //TODO: enter source filename"
                                  "\n\tBufferedReader fin=new BufferedReader(new FileReader(filename));"
                                  "\n\tString buf=\"\";"
                                  "\n\twhile((buf=fin.readLine())!=null)"
                                  "\n\t{"
                                  "\n\t\t//TODO: process buf"
                                  "\n\t}"
                                  "\n\tfin.close();"
                                  "\n\t";
    QTest::newRow("file_write") << FileWrite
                                << "\n\t"
                                   "\n\tfinal String filename=application.getRealPath(\"|\");  //TODO: enter destination filename"
                                   "\n\tPrintWriter fout=new PrintWriter(new FileWriter(filename));"
                                   "\n\t//TODO: write data to file"
                                   "\n\tfout.close();"
                                   "\n\t";
    QTest::newRow("file_append") << FileAppend
                                 << "\n\t"
                                    "\n\tfinal String filename=application.getRealPath(\"|\");  //TODO: enter destination filename"
                                    "\n\tPrintWriter fout=new PrintWriter(new FileWriter(filename,true));"
                                    "\n\t//TODO: append data to file"
                                    "\n\tfout.close();"
                                    "\n\t";
    QTest::newRow("hyperlink") << Hyperlink << "<a href=\"|\"></a>";
    QTest::newRow("image") << Image << "<img src=\"|\">";
}

void tst_WebTemplates::every_template()
{
    QFETCH(WebTemplate, item);
    QFETCH(QString, inserted);
    UseFormat(0, true, false);
    const QString head = QStringLiteral("x\n\tfoo();");
    const QString tail = QStringLiteral("\n\tbar();");
    Check([this, item](EditBuffer &buffer) { InsertWebTemplate(buffer, format, item); }, head + u'|' + tail, head + inserted + tail);
}

void tst_WebTemplates::insertion_data()
{
    QTest::addColumn<WebTemplate>("item");
    QTest::addColumn<int>("indent");
    QTest::addColumn<bool>("nextLine");
    QTest::addColumn<bool>("upperHTML");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    using enum WebTemplate;

    // Wraps: the selection goes between head and tail, the caret in front of it.
    QTest::newRow("import_wraps_the_package") << Import << 0 << false << false << "[java.util.*]"
                                              << "<%@page import=\"|java.util.*\"%>";
    QTest::newRow("include_wraps_a_multi_line_selection_as_it_stands")
        << Include << 0 << false << false << "\ta[b\n\tc]d" << "\ta<%@include file=\"|b\n\tc\"%>d";
    QTest::newRow("println_wraps_an_expression") << ServletPrintln << 0 << false << false << "\t[\"hi\"]"
                                                 << "\tout.println(|\"hi\");";
    QTest::newRow("encode_url_wraps_in_upper_html_case") << EncodeURL << 0 << false << true << "u=[\"a.jsp\"];"
                                                         << "u=response.encodeURL(|\"a.jsp\");";

    // Empty tags replace a selection; the caret goes into the first empty value.
    QTest::newRow("use_bean_replaces_the_selection") << UseBean << 0 << false << false << "<p>[old]</p>"
                                                     << "<p><jsp:useBean class=\"|\" id=\"\" scope=\"page\"/></p>";
    QTest::newRow("get_property_is_not_html_cased") << GetProperty << 0 << false << true << "[old]"
                                                    << "<jsp:getProperty name=\"|\" property=\"\"/>";

    // Scriptlet
    QTest::newRow("scriptlet_reselects_a_word") << Scriptlet << 0 << false << false << "a [word] b"
                                                << "a <%[word]%> b";
    QTest::newRow("scriptlet_one_line_keeps_it_inline") << Scriptlet << 0 << true << false << "\t[foo();]\nx"
                                                        << "\t<%[foo();]%>\nx";
    QTest::newRow("scriptlet_two_whole_lines_at_level_one") << Scriptlet << 0 << false << false << "x\n[\ta\n\tb]\ny"
                                                            << "x\n\t<%\n[\ta\n\tb]\n%>\ny";
    // The selection's end behind the line break moves back over it before the test for lines.
    QTest::newRow("scriptlet_selection_ending_on_the_next_line")
        << Scriptlet << 0 << false << false << "x\n[\ta\n\tb\n]y" << "x\n\t<%\n[\ta\n\tb]\n%>\ny";
    QTest::newRow("scriptlet_after_the_indentation_leaves_it_behind")
        << Scriptlet << 0 << false << false << "x\n\t[a\n\tb]\ny" << "x\n\t\n\t<%\n[a\n\tb]\n%>\ny";
    QTest::newRow("scriptlet_ending_mid_line_carries_the_rest") << Scriptlet << 4 << false << false
                                                                << "x\n[    a\n    b]c"
                                                                << "x\n    <%\n[    a\n    b]\n%>\n    c";
    QTest::newRow("scriptlet_from_offset_zero_to_the_end") << Scriptlet << 0 << false << false << "[a\nb]"
                                                           << "<%\n[a\nb]\n%>\n";

    // Hyperlink and image in both HTML cases; the user's text keeps its case.
    QTest::newRow("hyperlink_upper_case_around_a_word") << Hyperlink << 0 << false << true << "see [Home] now"
                                                        << "see <A HREF=\"|\">Home</A> now";
    QTest::newRow("hyperlink_lower_case_around_a_word") << Hyperlink << 0 << false << false << "see [HOME] now"
                                                        << "see <a href=\"|\">HOME</a> now";
    QTest::newRow("image_upper_case_replaces_the_selection") << Image << 0 << false << true << "a[old]b"
                                                             << "a<IMG SRC=\"|\">b";

    // Blocks replace a selection, at the level of its line, in either brace format.
    QTest::newRow("read_cookies_same_line_blank_unit_mid_line")
        << ReadCookies << 4 << false << false << "        foo();|bar();"
        << "        foo();\n        Cookie[] ca=request.getCookies();\n"
           "        for(int i=0;ca!=null&&i<ca.length;i++){\n            [//TODO: process cookies]\n        }\n"
           "        bar();";
    QTest::newRow("set_cookie_replaces_the_selection") << SetCookie << 0 << true << false << "x\n\t[old]\ny"
                                                       << "x\n\t\n\tCookie c=new Cookie(\"name\",\"value\");\n"
                                                          "\t[//TODO: write data to cookie]\n\tresponse.addCookie(c);\ny";
    // Offset zero gets no prefix and the end of the text no suffix: level 0 throughout.
    QTest::newRow("file_read_in_an_empty_document") << FileRead << 0 << false << false << "|"
                                                    << "\nfinal String filename=application.getRealPath(\"|\");  "
                                                       "//TODO: enter source filename\n"
                                                       "BufferedReader fin=new BufferedReader(new FileReader(filename));\n"
                                                       "String buf=\"\";\nwhile((buf=fin.readLine())!=null){\n"
                                                       "\t//TODO: process buf\n}\nfin.close();\n";
    // At a line's start the indentation that follows serves the carried line.
    QTest::newRow("file_append_at_a_line_start") << FileAppend << 0 << false << false << "x\n|\tfoo();"
                                                 << "x\n\t\n\tfinal String filename=application.getRealPath(\"|\");  "
                                                    "//TODO: enter destination filename\n"
                                                    "\tPrintWriter fout=new PrintWriter(new FileWriter(filename,true));\n"
                                                    "\t//TODO: append data to file\n\tfout.close();\n\t\n\tfoo();";
}

void tst_WebTemplates::insertion()
{
    QFETCH(WebTemplate, item);
    QFETCH(int, indent);
    QFETCH(bool, nextLine);
    QFETCH(bool, upperHTML);
    QFETCH(QString, before);
    QFETCH(QString, after);
    UseFormat(indent, nextLine, upperHTML);
    Check([this, item](EditBuffer &buffer) { InsertWebTemplate(buffer, format, item); }, before, after);
}

void tst_WebTemplates::color_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("answer"); // the picker's
    QTest::addColumn<QString>("offered"); // to the picker
    QTest::addColumn<QString>("after");
    QTest::newRow("nothing_selected_inserts_at_the_caret") << "a|b" << "008080" << "" << "a008080|b";
    QTest::newRow("selection_is_offered_and_replaced") << "c=[red];" << "ff0000" << "red" << "c=ff0000|;";
    QTest::newRow("empty_answer_changes_nothing") << "c=[red];" << "" << "red" << "c=[red];";
    QTest::newRow("unusable_text_handed_back_replaces_itself") << "c=[blue-ish];" << "blue-ish" << "blue-ish"
                                                               << "c=blue-ish|;";
}

void tst_WebTemplates::color()
{
    QFETCH(QString, before);
    QFETCH(QString, answer);
    QFETCH(QString, offered);
    QFETCH(QString, after);
    QStringList offers;
    const auto picker = [&offers, answer](const QString &initColor) {
        offers << initColor;
        return answer;
    };
    Check([&picker](EditBuffer &buffer) { InsertColor(buffer, picker); }, before, after);
    QCOMPARE(offers, QStringList{offered});
}

// Hyperlink and Image belong to the HTML menu, with the colour picker.
void tst_WebTemplates::menu_tables_cover_every_template_once()
{
    CheckTemplateMenu(JspMenu(), 6);
    CheckTemplateMenu(ServletMenu(), 7);
    QSet<int> items;
    for (const auto *menu : {&JspMenu(), &ServletMenu()}) {
        for (const TemplateMenuItem<WebTemplate> &entry : menu->items)
            items.insert(int(entry.item));
    }
    QCOMPARE(items.size(), 13);
    QVERIFY(!items.contains(int(WebTemplate::Hyperlink)) && !items.contains(int(WebTemplate::Image)));
}

QTEST_GUILESS_MAIN(tst_WebTemplates)
#include "tst_WebTemplates.moc"
