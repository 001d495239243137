#include "templates/JavaTemplates.h"

#include "templates/BlockTemplate.h"
#include "templates/InlineTemplate.h"

namespace {

const BlockTemplate ForLoopBlock{{
                                {0, {"for(int i=0;i<", Selected("?"), ";i++)", BraceBreak, "{"}},
                                {1, {Body}},
                                {0, {"}"}},
                            },
                            true};

const BlockTemplate TryCatchBlock{{
                                 {0, {"try", BraceBreak, "{"}},
                                 {1, {SelectedBody}},
                                 {0, {"}", BraceBreak, "catch(Exception e)", BraceBreak, "{"}},
                                 {1, {"e.printStackTrace();"}},
                                 {0, {"}"}},
                             },
                             true};

const BlockTemplate HyperlinkListenerBlock{{
    {0, {Selected("?"), ".addHyperlinkListener(new HyperlinkListener()", BraceBreak, "{"}},
    {1, {"public void hyperlinkUpdate(HyperlinkEvent e)", BraceBreak, "{"}},
    {2, {"if(e.getEventType()==HyperlinkEvent.EventType.ACTIVATED)", BraceBreak, "{"}},
    {3, {"JEditorPane pane=(JEditorPane)e.getSource();"}},
    {3, {"if(e instanceof HTMLFrameHyperlinkEvent)", BraceBreak, "{"}},
    {4, {"HTMLFrameHyperlinkEvent evt=(HTMLFrameHyperlinkEvent)e;"}},
    {4, {"HTMLDocument doc=(HTMLDocument)pane.getDocument();"}},
    {4, {"doc.processHTMLFrameHyperlinkEvent(evt);"}},
    {3, {"}"}},
    {3, {"else", BraceBreak, "{"}},
    {4, {"try", BraceBreak, "{"}},
    {5, {"pane.setPage(e.getURL());"}},
    {4, {"}", BraceBreak, "catch(Throwable t){}"}},
    {3, {"}"}},
    {2, {"}"}},
    {1, {"}"}},
    {0, {"}", ");"}},
}};

const BlockTemplate ListSelectionListenerBlock{
    {
        {0, {Selected("?"), ".addListSelectionListener(new ListSelectionListener()", BraceBreak, "{"}},
        {1, {"public void valueChanged(ListSelectionEvent e)", BraceBreak, "{"}},
        {2, {"if(!e.getValueIsAdjusting())", BraceBreak, "{"}},
        {3, {Body}},
        {2, {"}"}},
        {1, {"}"}},
        {0, {"});"}},
    },
    true};

const BlockTemplate WindowListenerBlock{{
    {0, {Selected("?"), ".addWindowListener(new WindowListener()", BraceBreak, "{"}},
    {1, {"public void windowOpened(WindowEvent e){}"}},
    {1, {"public void windowActivated(WindowEvent e){}"}},
    {1, {"public void windowDeactivated(WindowEvent e){}"}},
    {1, {"public void windowIconified(WindowEvent e){}"}},
    {1, {"public void windowDeiconified(WindowEvent e){}"}},
    {1, {"public void windowClosing(WindowEvent e){System.exit(0);}"}},
    {1, {"public void windowClosed(WindowEvent e){}"}},
    {0, {"});"}},
}};

const BlockTemplate CenterWindowBlock{{
    {0, {}},
    {0, {"//TODO: insert this code after setSize() or pack()"}},
    {0, {"//TODO: replace ?s with name of window object"}},
    {0, {"Dimension sd=Toolkit.getDefaultToolkit().getScreenSize();"}},
    {0, {"Dimension fd=", Selected("?"), ".getSize();"}},
    {0, {"if(fd.height>sd.height) fd.height=sd.height;"}},
    {0, {"if(fd.width>sd.width) fd.width=sd.width;"}},
    {0, {"?.setLocation((sd.width-fd.width)/2,(sd.height-fd.height)/2);"}},
    {0, {}},
}};

const BlockTemplate WindowIconBlock{{
    {0, {"//TODO: replace ? with name of window object"}},
    {0, {"//TODO: put source image in same folder as .class file"}},
    {0, {"//TODO: change \"icon.gif\" to icon filename"}},
    {0,
     {Selected("?"), ".setIconImage(Toolkit.getDefaultToolkit().getImage(getClass().getResource(\"icon.gif\")));"}},
}};

const BlockTemplate LookAndFeelBlock{{
    {0, {"try", BraceBreak, "{"}},
    {1, {"UIManager.setLookAndFeel(", Selected("UIManager.getSystemLookAndFeelClassName()"), ");"}},
    {0, {"}", BraceBreak, "catch(Exception e){}"}},
}};

const BlockTemplate ThreadBlock{{
                               {0, {"new Thread(new Runnable()", BraceBreak, "{"}},
                               {1, {"public void run()", BraceBreak, "{"}},
                               {2, {SelectedBody}},
                               {1, {"}"}},
                               {0, {"}).start();"}},
                           },
                           true};

const BlockTemplate PauseBlock{{
                              {1, {}},
                              {1, {"private static void pause(int time)", BraceBreak, "{"}},
                              {2, {"//pauses execution of the calling Thread for the specified number of milliseconds"}},
                              {2, {"try", BraceBreak, "{"}},
                              {3, {Caret, "Thread.sleep(time);"}},
                              {2, {"}", BraceBreak, "catch(InterruptedException e){}"}},
                              {1, {"}"}},
                              {1, {}},
                          },
                          false,
                          true};

const BlockTemplate SqlFormatBlock{{
                                  {1, {}},
                                  {1, {"private static String sqlFormat(String s)", BraceBreak, "{"}},
                                  {2, {"//replaces ' characters with '' to make the String SQL-compatible"}},
                                  {2, {Caret, "StringBuffer sb=new StringBuffer();"}},
                                  {2, {"for(int i=0;i<s.length();i++)", BraceBreak, "{"}},
                                  {3, {"char c=s.charAt(i);"}},
                                  {3, {"sb.append(c);"}},
                                  {3, {"if(c=='\\'') sb.append(c);"}},
                                  {2, {"}"}},
                                  {2, {"return sb.toString();"}},
                                  {1, {"}"}},
                                  {1, {}},
                              },
                              false,
                              true};

BlockTemplate ODBCBlock(int index)
{
    BlockTemplate block{{
        {0, {}},
        {0, {"Class.forName(\"sun.jdbc.odbc.JdbcOdbcDriver\");"}},
    }};
    if (index == 0) {
        block.lines.append(
            {0, {"Connection con=DriverManager.getConnection(\"jdbc:odbc:", Caret, "\");  //TODO: enter ODBC source name"}});
    } else {
        block.lines.append({0, {"Connection con=DriverManager.getConnection(\"jdbc:odbc:", ";\""}});
        block.lines.append({1, {"+ \"DRIVER=Microsoft Access Driver (*.mdb);\""}});
        block.lines.append({1, {"+ \"DBQ=", Caret, "\");  //TODO: enter database filename"}});
    }
    block.lines.append({
        {0, {"Statement stmt=con.createStatement();"}},
        {0, {"String sql=\"\";  //TODO: enter SQL statement"}},
        {0, {"ResultSet rs=stmt.executeQuery(sql);"}},
        {0, {"while(rs.next())", BraceBreak, "{"}},
        {1, {"//TODO: process ResultSet"}},
        {0, {"}"}},
        {0, {"con.close();"}},
        {0, {}},
    });
    return block;
}

} // namespace

void InsertPrintStatement(EditBuffer &buffer)
{
    InsertInlineTemplate(buffer, {QStringLiteral("System.out.println("), QStringLiteral(");")});
}

void InsertForLoop(EditBuffer &buffer, const CodeFormat &format)
{
    InsertBlockTemplate(buffer, format, ForLoopBlock);
}

void InsertTryCatch(EditBuffer &buffer, const CodeFormat &format)
{
    InsertBlockTemplate(buffer, format, TryCatchBlock);
}

void InsertListener(EditBuffer &buffer, const CodeFormat &format, const QString &listener, const QStringList &methods,
                    const QString &event)
{
    BlockTemplate block;
    block.lines.append({0, {Selected("?"), ".add", listener, "(new ", listener, "()", BraceBreak, "{"}});
    if (methods.size() == 1) {
        block.wrapsSelection = true;
        block.lines.append({1, {"public void ", methods.first(), "(", event, " e)", BraceBreak, "{"}});
        block.lines.append({2, {Body}});
        block.lines.append({1, {"}"}});
    } else {
        for (const QString &method : methods)
            block.lines.append({1, {"public void ", method, "(", event, " e)", "{}"}});
    }
    block.lines.append({0, {"});"}});
    InsertBlockTemplate(buffer, format, block);
}

void InsertHyperlinkListener(EditBuffer &buffer, const CodeFormat &format)
{
    InsertBlockTemplate(buffer, format, HyperlinkListenerBlock);
}

void InsertListSelectionListener(EditBuffer &buffer, const CodeFormat &format)
{
    InsertBlockTemplate(buffer, format, ListSelectionListenerBlock);
}

void InsertWindowListener(EditBuffer &buffer, const CodeFormat &format)
{
    InsertBlockTemplate(buffer, format, WindowListenerBlock);
}

void InsertCenterWindow(EditBuffer &buffer, const CodeFormat &format)
{
    InsertBlockTemplate(buffer, format, CenterWindowBlock);
}

void InsertWindowIcon(EditBuffer &buffer, const CodeFormat &format)
{
    InsertBlockTemplate(buffer, format, WindowIconBlock);
}

void InsertLookAndFeel(EditBuffer &buffer, const CodeFormat &format)
{
    InsertBlockTemplate(buffer, format, LookAndFeelBlock);
}

void InsertThread(EditBuffer &buffer, const CodeFormat &format)
{
    InsertBlockTemplate(buffer, format, ThreadBlock);
}

void InsertPause(EditBuffer &buffer, const CodeFormat &format)
{
    InsertBlockTemplate(buffer, format, PauseBlock);
}

void InsertODBC(EditBuffer &buffer, const CodeFormat &format, int index)
{
    InsertBlockTemplate(buffer, format, ODBCBlock(index));
}

void InsertSqlFormat(EditBuffer &buffer, const CodeFormat &format)
{
    InsertBlockTemplate(buffer, format, SqlFormatBlock);
}

void InsertJavaTemplate(EditBuffer &buffer, const CodeFormat &format, JavaTemplate item)
{
    switch (item) {
    case JavaTemplate::Println:
        return InsertPrintStatement(buffer);
    case JavaTemplate::ForLoop:
        return InsertForLoop(buffer, format);
    case JavaTemplate::TryCatch:
        return InsertTryCatch(buffer, format);
    case JavaTemplate::ActionListener:
    case JavaTemplate::FocusListener:
    case JavaTemplate::ItemListener:
    case JavaTemplate::KeyListener:
    case JavaTemplate::MouseListener:
    case JavaTemplate::MouseMotionListener:
        for (const JavaListener &listener : JavaListeners()) {
            if (listener.item == item)
                return InsertListener(buffer, format, listener.listener, listener.methods, listener.event);
        }
        return;
    case JavaTemplate::HyperlinkListener:
        return InsertHyperlinkListener(buffer, format);
    case JavaTemplate::ListSelectionListener:
        return InsertListSelectionListener(buffer, format);
    case JavaTemplate::WindowListener:
        return InsertWindowListener(buffer, format);
    case JavaTemplate::CenterWindow:
        return InsertCenterWindow(buffer, format);
    case JavaTemplate::WindowIcon:
        return InsertWindowIcon(buffer, format);
    case JavaTemplate::LookAndFeel:
        return InsertLookAndFeel(buffer, format);
    case JavaTemplate::Thread:
        return InsertThread(buffer, format);
    case JavaTemplate::Pause:
        return InsertPause(buffer, format);
    case JavaTemplate::RegisteredODBC:
        return InsertODBC(buffer, format, 0);
    case JavaTemplate::UnregisteredODBC:
        return InsertODBC(buffer, format, 1);
    case JavaTemplate::SqlFormat:
        return InsertSqlFormat(buffer, format);
    }
}

const QList<JavaListener> &JavaListeners()
{
    static const QList<JavaListener> listeners{
        {JavaTemplate::ActionListener, "ActionListener", {"actionPerformed"}, "ActionEvent"},
        {JavaTemplate::FocusListener, "FocusListener", {"focusGained", "focusLost"}, "FocusEvent"},
        {JavaTemplate::ItemListener, "ItemListener", {"itemStateChanged"}, "ItemEvent"},
        {JavaTemplate::KeyListener, "KeyListener", {"keyPressed", "keyReleased", "keyTyped"}, "KeyEvent"},
        {JavaTemplate::MouseListener,
         "MouseListener",
         {"mouseClicked", "mouseEntered", "mouseExited", "mousePressed", "mouseReleased"},
         "MouseEvent"},
        {JavaTemplate::MouseMotionListener, "MouseMotionListener", {"mouseDragged", "mouseMoved"}, "MouseEvent"},
    };
    return listeners;
}

const TemplateMenu<JavaTemplate> &JavaMenu()
{
    using enum JavaTemplate;
    static const TemplateMenu<JavaTemplate> menu{
        {"mnuJava", "&Java"},
        {
            {"mnuJavaListeners", "&Listeners"},
            {"mnuJavaEnhancements", "&Window Enhancements"},
            {"mnuJavaMulti", "&Multitasking"},
            {"mnuJavaDatabase", "&Database Access/SQL"},
        },
        {
            {Println, "mnuJavaPrintln", -1, "System.out.&println()", "Ctrl+P", ""},
            {ForLoop, "mnuJavaFor", -1, "&for Loop", "", ""},
            {TryCatch, "mnuJavaTryCatch", -1, "&try-catch Block", "Ctrl+T", ""},
            {ActionListener, "mnuJavaAction", -1, "&ActionListener", "", "mnuJavaListeners"},
            {FocusListener, "mnuJavaFocus", -1, "&FocusListener", "", "mnuJavaListeners"},
            {HyperlinkListener, "mnuJavaHyperlink", -1, "&HyperlinkListener", "", "mnuJavaListeners"},
            {ItemListener, "mnuJavaItem", -1, "&ItemListener", "", "mnuJavaListeners"},
            {KeyListener, "mnuJavaKey", -1, "&KeyListener", "", "mnuJavaListeners"},
            {ListSelectionListener, "mnuJavaList", -1, "&ListSelectionListener", "", "mnuJavaListeners"},
            {MouseListener, "mnuJavaMouse", -1, "&MouseListener", "", "mnuJavaListeners"},
            {MouseMotionListener, "mnuJavaMotion", -1, "M&ouseMotionListener", "", "mnuJavaListeners"},
            {WindowListener, "mnuJavaWindow", -1, "&WindowListener", "", "mnuJavaListeners"},
            {CenterWindow, "mnuJavaCenter", -1, "&Center Window", "", "mnuJavaEnhancements"},
            {WindowIcon, "mnuJavaIcon", -1, "Change Window &Icon", "", "mnuJavaEnhancements"},
            {LookAndFeel, "mnuJavaLAF", -1, "System &LookAndFeel", "", "mnuJavaEnhancements"},
            {Thread, "mnuJavaThread", -1, "Threaded &Operation", "", "mnuJavaMulti"},
            {Pause, "mnuJavaPause", -1, "&Pause Thread Execution", "", "mnuJavaMulti"},
            {RegisteredODBC, "mnuJavaDatabaseODBC", 0, "&Registered ODBC", "", "mnuJavaDatabase"},
            {UnregisteredODBC, "mnuJavaDatabaseODBC", 1, "&Unregistered ODBC", "", "mnuJavaDatabase"},
            {SqlFormat, "mnuJavaDatabaseFormat", -1, "&Format String for SQL", "", "mnuJavaDatabase"},
        },
    };
    return menu;
}
