#include "document/DocumentBuffer.h"
#include "support/MarkedText.h"
#include "support/TemplateMenuCheck.h"
#include "templates/JavaTemplates.h"

#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(JavaTemplate)

class tst_JavaTemplates : public QObject {
    Q_OBJECT

private:
    CodeFormat format;
    std::unique_ptr<DocumentBuffer> document;

    void UseFormat(int indent, bool nextLine) { format = {nextLine, IndentUnit(indent)}; }

    // Inserts the template into the marked text, compares the outcome and checks that one
    // Undo takes it all back.
    void Check(JavaTemplate item, const QString &before, const QString &after)
    {
        document = std::make_unique<DocumentBuffer>();
        SetMarked(*document, before);
        InsertJavaTemplate(*document, format, item);
        QCOMPARE(Marked(*document), after);
        document->Undo();
        QCOMPARE(document->Text(), ParseMarked(before).text);
        QVERIFY(!document->CanUndo());
    }

private Q_SLOTS:
    void cleanup();
    void every_template_data();
    void every_template();
    void insertion_data();
    void insertion();
    void print_statement_data();
    void print_statement();
    void typing_over_the_loop_bound();
    void menu_table_covers_every_template_once();
};

void tst_JavaTemplates::cleanup()
{
    document.reset();
}

// All in the Next Line format with a tab unit, the caret behind a statement at level 1.
void tst_JavaTemplates::every_template_data()
{
    QTest::addColumn<JavaTemplate>("item");
    QTest::addColumn<QString>("inserted"); // what follows the statement, up to the closing line
    using enum JavaTemplate;
    QTest::newRow("print_statement") << Println << "System.out.println(|);";
    QTest::newRow("for_loop") << ForLoop
                              << "\n\tfor(int i=0;i<[?];i++)"
                                 "\n\t{"
                                 "\n\t\t//code"
                                 "\n\t}";
    QTest::newRow("try_catch") << TryCatch
                               << "\n\ttry"
                                  "\n\t{"
                                  "\n\t\t[//code]"
                                  "\n\t}"
                                  "\n\tcatch(Exception e)"
                                  "\n\t{"
                                  "\n\t\te.printStackTrace();"
                                  "\n\t}";
    QTest::newRow("action_listener") << ActionListener
                                     << "\n\t[?].addActionListener(new ActionListener()"
                                        "\n\t{"
                                        "\n\t\tpublic void actionPerformed(ActionEvent e)"
                                        "\n\t\t{"
                                        "\n\t\t\t//code"
                                        "\n\t\t}"
                                        "\n\t});";
    QTest::newRow("focus_listener") << FocusListener
                                    << "\n\t[?].addFocusListener(new FocusListener()"
                                       "\n\t{"
                                       "\n\t\tpublic void focusGained(FocusEvent e){}"
                                       "\n\t\tpublic void focusLost(FocusEvent e){}"
                                       "\n\t});";
    QTest::newRow("hyperlink_listener") << HyperlinkListener
                                        << "\n\t[?].addHyperlinkListener(new HyperlinkListener()"
                                           "\n\t{"
                                           "\n\t\tpublic void hyperlinkUpdate(HyperlinkEvent e)"
                                           "\n\t\t{"
                                           "\n\t\t\tif(e.getEventType()==HyperlinkEvent.EventType.ACTIVATED)"
                                           "\n\t\t\t{"
                                           "\n\t\t\t\tJEditorPane pane=(JEditorPane)e.getSource();"
                                           "\n\t\t\t\tif(e instanceof HTMLFrameHyperlinkEvent)"
                                           "\n\t\t\t\t{"
                                           "\n\t\t\t\t\tHTMLFrameHyperlinkEvent evt=(HTMLFrameHyperlinkEvent)e;"
                                           "\n\t\t\t\t\tHTMLDocument doc=(HTMLDocument)pane.getDocument();"
                                           "\n\t\t\t\t\tdoc.processHTMLFrameHyperlinkEvent(evt);"
                                           "\n\t\t\t\t}"
                                           "\n\t\t\t\telse"
                                           "\n\t\t\t\t{"
                                           "\n\t\t\t\t\ttry"
                                           "\n\t\t\t\t\t{"
                                           "\n\t\t\t\t\t\tpane.setPage(e.getURL());"
                                           "\n\t\t\t\t\t}"
                                           "\n\t\t\t\t\tcatch(Throwable t){}"
                                           "\n\t\t\t\t}"
                                           "\n\t\t\t}"
                                           "\n\t\t}"
                                           "\n\t});";
    QTest::newRow("item_listener") << ItemListener
                                   << "\n\t[?].addItemListener(new ItemListener()"
                                      "\n\t{"
                                      "\n\t\tpublic void itemStateChanged(ItemEvent e)"
                                      "\n\t\t{"
                                      "\n\t\t\t//code"
                                      "\n\t\t}"
                                      "\n\t});";
    QTest::newRow("key_listener") << KeyListener
                                  << "\n\t[?].addKeyListener(new KeyListener()"
                                     "\n\t{"
                                     "\n\t\tpublic void keyPressed(KeyEvent e){}"
                                     "\n\t\tpublic void keyReleased(KeyEvent e){}"
                                     "\n\t\tpublic void keyTyped(KeyEvent e){}"
                                     "\n\t});";
    QTest::newRow("list_selection_listener") << ListSelectionListener
                                             << "\n\t[?].addListSelectionListener(new ListSelectionListener()"
                                                "\n\t{"
                                                "\n\t\tpublic void valueChanged(ListSelectionEvent e)"
                                                "\n\t\t{"
                                                "\n\t\t\tif(!e.getValueIsAdjusting())"
                                                "\n\t\t\t{"
                                                "\n\t\t\t\t//code"
                                                "\n\t\t\t}"
                                                "\n\t\t}"
                                                "\n\t});";
    QTest::newRow("mouse_listener") << MouseListener
                                    << "\n\t[?].addMouseListener(new MouseListener()"
                                       "\n\t{"
                                       "\n\t\tpublic void mouseClicked(MouseEvent e){}"
                                       "\n\t\tpublic void mouseEntered(MouseEvent e){}"
                                       "\n\t\tpublic void mouseExited(MouseEvent e){}"
                                       "\n\t\tpublic void mousePressed(MouseEvent e){}"
                                       "\n\t\tpublic void mouseReleased(MouseEvent e){}"
                                       "\n\t});";
    QTest::newRow("mouse_motion_listener") << MouseMotionListener
                                           << "\n\t[?].addMouseMotionListener(new MouseMotionListener()"
                                              "\n\t{"
                                              "\n\t\tpublic void mouseDragged(MouseEvent e){}"
                                              "\n\t\tpublic void mouseMoved(MouseEvent e){}"
                                              "\n\t});";
    QTest::newRow("window_listener") << WindowListener
                                     << "\n\t[?].addWindowListener(new WindowListener()"
                                        "\n\t{"
                                        "\n\t\tpublic void windowOpened(WindowEvent e){}"
                                        "\n\t\tpublic void windowActivated(WindowEvent e){}"
                                        "\n\t\tpublic void windowDeactivated(WindowEvent e){}"
                                        "\n\t\tpublic void windowIconified(WindowEvent e){}"
                                        "\n\t\tpublic void windowDeiconified(WindowEvent e){}"
                                        "\n\t\tpublic void windowClosing(WindowEvent e){System.exit(0);}"
                                        "\n\t\tpublic void windowClosed(WindowEvent e){}"
                                        "\n\t});";
    QTest::newRow("center_window") << CenterWindow
                                   << "\n\t"
                                      "\n\t//TODO: insert this code after setSize() or pack()"
                                      "\n\t//TODO: replace ?s with name of window object"
                                      "\n\tDimension sd=Toolkit.getDefaultToolkit().getScreenSize();"
                                      "\n\tDimension fd=[?].getSize();"
                                      "\n\tif(fd.height>sd.height) fd.height=sd.height;"
                                      "\n\tif(fd.width>sd.width) fd.width=sd.width;"
                                      "\n\t?.setLocation((sd.width-fd.width)/2,(sd.height-fd.height)/2);"
                                      "\n\t";
    QTest::newRow("window_icon")
        << WindowIcon
        << "\n\t//TODO: replace ? with name of window object"
           "\n\t//TODO: put source image in same folder as .class file"
           "\n\t//TODO: change \"icon.gif\" to icon filename"
           "\n\t[?].setIconImage(Toolkit.getDefaultToolkit().getImage(getClass().getResource(\"icon.gif\")));";
    QTest::newRow("look_and_feel") << LookAndFeel
                                   << "\n\ttry"
                                      "\n\t{"
                                      "\n\t\tUIManager.setLookAndFeel([UIManager.getSystemLookAndFeelClassName()]);"
                                      "\n\t}"
                                      "\n\tcatch(Exception e){}";
    QTest::newRow("thread") << Thread
                            << "\n\tnew Thread(new Runnable()"
                               "\n\t{"
                               "\n\t\tpublic void run()"
                               "\n\t\t{"
                               "\n\t\t\t[//code]"
                               "\n\t\t}"
                               "\n\t}).start();";
    QTest::newRow("pause") << Pause
                           << "\n\t"
                              "\n\tprivate static void pause(int time)"
                              "\n\t{"
                              "\n\t\t//pauses execution of the calling Thread for the specified number of milliseconds"
                              "\n\t\ttry"
                              "\n\t\t{"
                              "\n\t\t\t|Thread.sleep(time);"
                              "\n\t\t}"
                              "\n\t\tcatch(InterruptedException e){}"
                              "\n\t}"
                              "\n\t";
    QTest::newRow("registered_odbc") << RegisteredODBC
                                     << "\n\t"
                                        "\n\tClass.forName(\"sun.jdbc.odbc.JdbcOdbcDriver\");"
                                        "\n\tConnection con=DriverManager.getConnection(\"jdbc:odbc:|\");  //TODO: enter ODBC source name"
                                        "\n\tStatement stmt=con.createStatement();"
                                        "\n\tString sql=\"\";  //TODO: enter SQL statement"
                                        "\n\tResultSet rs=stmt.executeQuery(sql);"
                                        "\n\twhile(rs.next())"
                                        "\n\t{"
                                        "\n\t\t//TODO: process ResultSet"
                                        "\n\t}"
                                        "\n\tcon.close();"
                                        "\n\t";
    QTest::newRow("unregistered_odbc") << UnregisteredODBC
                                       << "\n\t"
                                          "\n\tClass.forName(\"sun.jdbc.odbc.JdbcOdbcDriver\");"
                                          "\n\tConnection con=DriverManager.getConnection(\"jdbc:odbc:;\""
                                          "\n\t\t+ \"DRIVER=Microsoft Access Driver (*.mdb);\""
                                          "\n\t\t+ \"DBQ=|\");  //TODO: enter database filename"
                                          "\n\tStatement stmt=con.createStatement();"
                                          "\n\tString sql=\"\";  //TODO: enter SQL statement"
                                          "\n\tResultSet rs=stmt.executeQuery(sql);"
                                          "\n\twhile(rs.next())"
                                          "\n\t{"
                                          "\n\t\t//TODO: process ResultSet"
                                          "\n\t}"
                                          "\n\tcon.close();"
                                          "\n\t";
    QTest::newRow("sql_format") << SqlFormat
                                << "\n\t"
                                   "\n\tprivate static String sqlFormat(String s)"
                                   "\n\t{"
                                   "\n\t\t//replaces ' characters with '' to make the String SQL-compatible"
                                   "\n\t\t|StringBuffer sb=new StringBuffer();"
                                   "\n\t\tfor(int i=0;i<s.length();i++)"
                                   "\n\t\t{"
                                   "\n\t\t\tchar c=s.charAt(i);"
                                   "\n\t\t\tsb.append(c);"
                                   "\n\t\t\tif(c=='\\'') sb.append(c);"
                                   "\n\t\t}"
                                   "\n\t\treturn sb.toString();"
                                   "\n\t}"
                                   "\n\t";
}

void tst_JavaTemplates::every_template()
{
    QFETCH(JavaTemplate, item);
    QFETCH(QString, inserted);
    UseFormat(0, true);
    const QString head = QStringLiteral("class A\n{\n\tvoid f()\n\t{\n\tfoo();");
    const QString tail = QStringLiteral("\n\t}\n}");
    Check(item, head + u'|' + tail, head + inserted + tail);
}

void tst_JavaTemplates::insertion_data()
{
    QTest::addColumn<JavaTemplate>("item");
    QTest::addColumn<int>("indent");
    QTest::addColumn<bool>("nextLine");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    using enum JavaTemplate;

    // try-catch
    QTest::newRow("try_mid_line_level_two_carries_rest")
        << TryCatch << 0 << false << "\t\tfoo();|bar();"
        << "\t\tfoo();\n\t\ttry{\n\t\t\t[//code]\n\t\t}catch(Exception e){\n\t\t\te.printStackTrace();\n\t\t}\n\t\tbar();";
    QTest::newRow("try_next_line_blank_unit_at_text_end")
        << TryCatch << 4 << true << "    foo();|"
        << "    foo();\n    try\n    {\n        [//code]\n    }\n    catch(Exception e)\n    {\n"
           "        e.printStackTrace();\n    }";
    // No prefix at offset 0, so the first line is not indented although the level is 1.
    QTest::newRow("try_at_offset_zero") << TryCatch << 0 << false << "|\tfoo();"
                                        << "try{\n\t\t[//code]\n\t}catch(Exception e){\n\t\te.printStackTrace();\n\t}\n\tfoo();";
    QTest::newRow("try_at_line_start") << TryCatch << 0 << false << "x\n|\tfoo();"
                                       << "x\n\ttry{\n\t\t[//code]\n\t}catch(Exception e){\n\t\te.printStackTrace();\n\t}\n\tfoo();";
    QTest::newRow("try_at_the_end_on_an_empty_line") << TryCatch << 0 << false << "x\n|"
                                                     << "x\ntry{\n\t[//code]\n}catch(Exception e){\n\te.printStackTrace();\n}";
    QTest::newRow("try_wraps_two_lines") << TryCatch << 0 << false << "x\n\tfo[o();\n\tba]r();\ny"
                                         << "x\n\ttry{\n\t\t|foo();\n\t\tbar();\n\t}catch(Exception e){\n\t\t"
                                            "e.printStackTrace();\n\t}\ny";
    // Nothing follows a selection up to the end, so a line break and the level close it.
    QTest::newRow("try_wraps_up_to_the_end_next_line_blank_unit")
        << TryCatch << 4 << true << "x\n    a[b\n        c]d"
        << "x\n    try\n    {\n        |ab\n            cd\n    }\n    catch(Exception e)\n    {\n"
           "        e.printStackTrace();\n    }\n    ";

    // A listener with one method
    QTest::newRow("action_mid_line")
        << ActionListener << 0 << false << "\tfoo();|bar();"
        << "\tfoo();\n\t[?].addActionListener(new ActionListener(){\n\t\tpublic void actionPerformed(ActionEvent e){\n"
           "\t\t\t//code\n\t\t}\n\t});\n\tbar();";
    QTest::newRow("action_wraps_two_lines_next_line")
        << ActionListener << 0 << true << "x\n\ta[b\n\tc]d\ny"
        << "x\n\t[?].addActionListener(new ActionListener()\n\t{\n\t\tpublic void actionPerformed(ActionEvent e)\n"
           "\t\t{\n\t\t\tab\n\t\t\tcd\n\t\t}\n\t});\ny";
    QTest::newRow("action_blank_unit_at_offset_zero")
        << ActionListener << 4 << false << "|    x"
        << "[?].addActionListener(new ActionListener(){\n        public void actionPerformed(ActionEvent e){\n"
           "            //code\n        }\n    });\n    x";
    // Several methods: the selected text is replaced, the rest of its line stays.
    QTest::newRow("focus_replaces_the_selection")
        << FocusListener << 0 << false << "\tfoo([bar]);"
        << "\tfoo(\n\t[?].addFocusListener(new FocusListener(){\n\t\tpublic void focusGained(FocusEvent e){}\n"
           "\t\tpublic void focusLost(FocusEvent e){}\n\t});\n\t);";

    // Class level: levels 1 to 3 wherever it goes
    QTest::newRow("pause_inside_a_method_body")
        << Pause << 0 << false << "class A{\n\tvoid f(){\n\t\tfoo();|\n\t}\n}"
        << "class A{\n\tvoid f(){\n\t\tfoo();\n\t\n\tprivate static void pause(int time){\n"
           "\t\t//pauses execution of the calling Thread for the specified number of milliseconds\n"
           "\t\ttry{\n\t\t\t|Thread.sleep(time);\n\t\t}catch(InterruptedException e){}\n\t}\n\t\n\t}\n}";
    QTest::newRow("pause_next_line_blank_unit_at_offset_zero")
        << Pause << 4 << true << "|x"
        << "\n    private static void pause(int time)\n    {\n"
           "        //pauses execution of the calling Thread for the specified number of milliseconds\n"
           "        try\n        {\n            |Thread.sleep(time);\n        }\n"
           "        catch(InterruptedException e){}\n    }\n    \n    x";
    QTest::newRow("sql_format_replaces_a_selection_at_level_three")
        << SqlFormat << 0 << false << "\t\t\ta[b]c"
        << "\t\t\ta\n\t\n\tprivate static String sqlFormat(String s){\n"
           "\t\t//replaces ' characters with '' to make the String SQL-compatible\n"
           "\t\t|StringBuffer sb=new StringBuffer();\n\t\tfor(int i=0;i<s.length();i++){\n\t\t\tchar c=s.charAt(i);\n"
           "\t\t\tsb.append(c);\n\t\t\tif(c=='\\'') sb.append(c);\n\t\t}\n\t\treturn sb.toString();\n\t}\n\t\n\tc";

    // Other wrapping templates
    QTest::newRow("for_wraps_two_lines_level_two") << ForLoop << 0 << false << "x\n\t\tfo[o();\n\t\tba]r();\ny"
                                                   << "x\n\t\tfor(int i=0;i<[?];i++){\n\t\t\tfoo();\n\t\t\tbar();\n\t\t}\ny";
    QTest::newRow("for_mid_line_level_two") << ForLoop << 0 << false << "\t\tfoo();|bar();"
                                            << "\t\tfoo();\n\t\tfor(int i=0;i<[?];i++){\n\t\t\t//code\n\t\t}\n\t\tbar();";
    QTest::newRow("thread_wraps_caret_behind_extra_units") << Thread << 0 << false << "x\n\ta[b]\ny"
                                                           << "x\n\tnew Thread(new Runnable(){\n\t\tpublic void run(){\n"
                                                              "\t\t\t|ab\n\t\t}\n\t}).start();\ny";
    QTest::newRow("list_wraps_with_three_units") << ListSelectionListener << 0 << false << "x\n[ab]"
                                                 << "x\n[?].addListSelectionListener(new ListSelectionListener(){\n"
                                                    "\tpublic void valueChanged(ListSelectionEvent e){\n"
                                                    "\t\tif(!e.getValueIsAdjusting()){\n\t\t\tab\n\t\t}\n\t}\n});\n";
    // A lone line break selected collapses to the next line's start before widening.
    QTest::newRow("try_on_a_selected_line_break") << TryCatch << 0 << false << "ab[\n]cd"
                                                  << "ab\ntry{\n\t|cd\n}catch(Exception e){\n\te.printStackTrace();\n}\n";
    // The blank in front of the unit after the caret: carried text keeps its own unit.
    QTest::newRow("center_before_a_unit") << CenterWindow << 0 << false << "\tab|\tcd"
                                          << "\tab\n\t\n\t//TODO: insert this code after setSize() or pack()\n"
                                             "\t//TODO: replace ?s with name of window object\n"
                                             "\tDimension sd=Toolkit.getDefaultToolkit().getScreenSize();\n"
                                             "\tDimension fd=[?].getSize();\n"
                                             "\tif(fd.height>sd.height) fd.height=sd.height;\n"
                                             "\tif(fd.width>sd.width) fd.width=sd.width;\n"
                                             "\t?.setLocation((sd.width-fd.width)/2,(sd.height-fd.height)/2);\n\t\n\tcd";
}

void tst_JavaTemplates::insertion()
{
    QFETCH(JavaTemplate, item);
    QFETCH(int, indent);
    QFETCH(bool, nextLine);
    QFETCH(QString, before);
    QFETCH(QString, after);
    UseFormat(indent, nextLine);
    Check(item, before, after);
}

void tst_JavaTemplates::print_statement_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("caret_between_the_parentheses") << "\ta|b" << "\taSystem.out.println(|);b";
    QTest::newRow("selection_goes_inside") << "\t[msg]" << "\tSystem.out.println(|msg);";
    QTest::newRow("selection_over_a_line_break") << "[a\nb]c" << "System.out.println(|a\nb);c";
}

void tst_JavaTemplates::print_statement()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    UseFormat(0, true);
    Check(JavaTemplate::Println, before, after);
}

void tst_JavaTemplates::typing_over_the_loop_bound()
{
    UseFormat(0, false);
    DocumentBuffer buffer;
    SetMarked(buffer, QStringLiteral("\t\tfoo();|"));
    InsertForLoop(buffer, format);
    buffer.ReplaceSelection(QStringLiteral("10"));
    QCOMPARE(Marked(buffer), QStringLiteral("\t\tfoo();\n\t\tfor(int i=0;i<10|;i++){\n\t\t\t//code\n\t\t}"));
}

void tst_JavaTemplates::menu_table_covers_every_template_once()
{
    CheckTemplateMenu(JavaMenu(), 20);
}

QTEST_MAIN(tst_JavaTemplates)
#include "tst_JavaTemplates.moc"
