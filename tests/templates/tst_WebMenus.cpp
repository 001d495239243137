#include "settings/SettingKeys.h"
#include "settings/SettingsStore.h"
#include "frame/modAction.h"
#include "color/frmColor.h"
#include "document/EditBuffer.h"
#include "support/DocumentWindows.h"
#include "support/MarkedText.h"
#include "support/ModalAnswer.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// The JSP, Servlet and HTML menus of a real document window and the toolbar's HTML buttons,
// driven as the user drives them.
class tst_WebMenus : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;

    frmPad *WebDocument(const QString &marked)
    {
        frmPad *document = ShowUntitledDocument(DocumentEnvironment::Web);
        SetMarked(document->Buffer(), marked);
        document->SetModified(false);
        return document;
    }

private Q_SLOTS:
    void init();
    void cleanup();
    void items_stand_in_their_menus_data();
    void items_stand_in_their_menus();
    void shortcut_keys_insert_and_one_undo_takes_it_back_data();
    void shortcut_keys_insert_and_one_undo_takes_it_back();
    void keys_of_hidden_menus_do_nothing_data();
    void keys_of_hidden_menus_do_nothing();
    void toolbar_buttons_act_on_the_active_document();
    void toolbar_buttons_without_a_document_do_nothing();
    void spectrum_inserts_the_picked_colour();
};

void tst_WebMenus::init()
{
    fixture = std::make_unique<MainWindowFixture>();
    SettingsStore::Program().SaveSetting(SettingKeys::JSPEnabled.section, SettingKeys::JSPEnabled.key, QStringLiteral("True"));
    QVERIFY(QTest::qWaitForWindowExposed(&fixture->window));
}

void tst_WebMenus::cleanup()
{
    fixture.reset();
}

void tst_WebMenus::items_stand_in_their_menus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("hyperlink") << "mnuHTMLHyperlink" << "mnuHTML" << "Insert &Hyperlink" << "Ctrl+H";
    QTest::newRow("image") << "mnuHTMLImage" << "mnuHTML" << "Insert &Image" << "Ctrl+I";
    QTest::newRow("spectrum") << "mnuHTMLSpectrum" << "mnuHTML" << "&Spectrum..." << "";
    QTest::newRow("import") << "mnuJSPImport" << "mnuJSP" << "I&mport Package" << "";
    QTest::newRow("include") << "mnuJSPInclude" << "mnuJSP" << "&Include Page" << "";
    QTest::newRow("scriptlet") << "mnuJSPScriptlet" << "mnuJSP" << "&Scriptlet" << "Ctrl+Q";
    QTest::newRow("use_bean") << "mnuJSPBeanUse" << "mnuJSPBean" << "&useBean" << "";
    QTest::newRow("set_property") << "mnuJSPBeanSet" << "mnuJSPBean" << "&setProperty" << "";
    QTest::newRow("get_property") << "mnuJSPBeanGet" << "mnuJSPBean" << "&getProperty" << "";
    QTest::newRow("out_println") << "mnuServletPrintln" << "mnuServlet" << "out.print&ln()" << "Ctrl+L";
    QTest::newRow("encode_url") << "mnuServletEncode" << "mnuServlet" << "response.&encodeURL()" << "Ctrl+E";
    QTest::newRow("set_cookie") << "mnuServletCookieSet" << "mnuServletCookie" << "&Set Cookie" << "";
    QTest::newRow("read_cookies") << "mnuServletCookieRead" << "mnuServletCookie" << "&Read Cookies" << "";
    QTest::newRow("file_read") << "mnuServletFileRead" << "mnuServletFile" << "&Read" << "";
    QTest::newRow("file_write") << "mnuServletFileWrite(0)" << "mnuServletFile" << "&Write" << "";
    QTest::newRow("file_append") << "mnuServletFileWrite(1)" << "mnuServletFile" << "&Append" << "";
    // The submenus themselves, in their menus.
    QTest::newRow("beans_submenu") << "mnuJSPBean" << "mnuJSP" << "Java&Beans" << "";
    QTest::newRow("cookies_submenu") << "mnuServletCookie" << "mnuServlet" << "&Cookies" << "";
    QTest::newRow("file_submenu") << "mnuServletFile" << "mnuServlet" << "&File I/O" << "";
}

void tst_WebMenus::items_stand_in_their_menus()
{
    QFETCH(QString, name);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    const CommandMenus &menus = WebDocument(QStringLiteral("|"))->Menus();
    QAction *item = menus.Menu(name) ? menus.Menu(name)->menuAction() : menus.Action(name);
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), QKeySequence(shortcut));
    QVERIFY(menus.Menu(menu)->actions().contains(item));
}

void tst_WebMenus::shortcut_keys_insert_and_one_undo_takes_it_back_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("ctrl_q_scriptlet_reselects") << int(Qt::Key_Q) << "a [b] c" << "a <%[b]%> c";
    QTest::newRow("ctrl_l_out_println") << int(Qt::Key_L) << "\t[x]" << "\tout.println(|x);";
    QTest::newRow("ctrl_e_encode_url") << int(Qt::Key_E) << "u=[s];" << "u=response.encodeURL(|s);";
    QTest::newRow("ctrl_h_hyperlink") << int(Qt::Key_H) << "[Home]" << "<a href=\"|\">Home</a>";
    QTest::newRow("ctrl_i_image") << int(Qt::Key_I) << "a|b" << "a<img src=\"|\">b";
}

void tst_WebMenus::shortcut_keys_insert_and_one_undo_takes_it_back()
{
    QFETCH(int, key);
    QFETCH(QString, before);
    QFETCH(QString, after);
    frmPad *document = WebDocument(before);
    fixture->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture->window));
    document->Text1()->setFocus();
    QTRY_VERIFY(document->Text1()->hasFocus());
    QTest::keyClick(document->Text1(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(Marked(document->Buffer()), after);
    QVERIFY(document->Modified());
    QTest::keyClick(document->Text1(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(document->Buffer().Text(), ParseMarked(before).text);
    QVERIFY(!document->Buffer().CanUndo());
}

void tst_WebMenus::keys_of_hidden_menus_do_nothing_data()
{
    QTest::addColumn<DocumentEnvironment>("environment");
    QTest::addColumn<bool>("jsp");
    QTest::addColumn<int>("key");
    QTest::newRow("scriptlet_in_java") << DocumentEnvironment::Java << true << int(Qt::Key_Q);
    QTest::newRow("hyperlink_in_text") << DocumentEnvironment::Text << true << int(Qt::Key_H);
    QTest::newRow("image_in_java") << DocumentEnvironment::Java << true << int(Qt::Key_I);
    QTest::newRow("println_in_java_without_jsp") << DocumentEnvironment::Java << false << int(Qt::Key_L);
    QTest::newRow("encode_url_in_text") << DocumentEnvironment::Text << true << int(Qt::Key_E);
}

void tst_WebMenus::keys_of_hidden_menus_do_nothing()
{
    QFETCH(DocumentEnvironment, environment);
    QFETCH(bool, jsp);
    QFETCH(int, key);
    SettingsStore::Program().SaveSetting(SettingKeys::JSPEnabled.section, SettingKeys::JSPEnabled.key,
                                         jsp ? QStringLiteral("True") : QStringLiteral("False"));
    frmPad *document = ShowUntitledDocument(environment);
    SetMarked(document->Buffer(), QStringLiteral("a [b] c"));
    fixture->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture->window));
    document->Text1()->setFocus();
    QTRY_VERIFY(document->Text1()->hasFocus());
    QTest::keyClick(document->Text1(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(document->Buffer().Text(), QStringLiteral("a b c"));
}

void tst_WebMenus::toolbar_buttons_act_on_the_active_document()
{
    frmPad *other = WebDocument(QStringLiteral("[kept]"));
    frmPad *active = WebDocument(QStringLiteral("see [Home]"));
    QCOMPARE(ActiveDocument(), active);
    SettingsStore::Program().SaveSetting(SettingKeys::HTMLCase.section, SettingKeys::HTMLCase.key, QStringLiteral("True"));
    QAction *hyperlink = fixture->window.Menus().Action(QStringLiteral("mnuHTMLHyperlink"));
    QVERIFY(hyperlink->isVisible() && hyperlink->isEnabled());
    hyperlink->trigger();
    QCOMPARE(Marked(active->Buffer()), QStringLiteral("see <A HREF=\"|\">Home</A>"));
    fixture->window.Menus().Action(QStringLiteral("mnuHTMLImage"))->trigger();
    QCOMPARE(Marked(active->Buffer()), QStringLiteral("see <A HREF=\"<IMG SRC=\"|\">\">Home</A>"));
    QCOMPARE(Marked(other->Buffer()), QStringLiteral("[kept]"));
    QVERIFY(!other->Modified());
}

void tst_WebMenus::toolbar_buttons_without_a_document_do_nothing()
{
    QVERIFY(Application::Current().Documents().IsEmpty());
    bool dialogOpened = false;
    for (const char *name : {"mnuHTMLHyperlink", "mnuHTMLImage", "mnuHTMLSpectrum"}) {
        // Runs inside a dialog's own loop if one opens, else right after the command.
        QTimer::singleShot(0, [&dialogOpened] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                dialogOpened = true;
                dialog->close();
            }
        });
        fixture->window.Menus().Action(QString::fromLatin1(name))->trigger();
        QCoreApplication::processEvents();
    }
    QVERIFY(!dialogOpened);
    QVERIFY(Application::Current().Documents().IsEmpty());
}

// One sequence: the colour confirmed first is the one the next Spectrum opens on.
void tst_WebMenus::spectrum_inserts_the_picked_colour()
{
    frmPad *document = WebDocument(QStringLiteral("<body bgcolor=\"|\">"));
    QAction *spectrum = fixture->window.Menus().Action(QStringLiteral("mnuHTMLSpectrum"));

    bool escapeLeftItOpen = false;
    WhenModal<frmColor>([&escapeLeftItOpen](frmColor *window) {
        window->txtHex()->setFocus();
        window->txtHex()->selectAll();
        QTest::keyClicks(window->txtHex(), QStringLiteral("008080"));
        QTest::keyClick(window->txtHex(), Qt::Key_Escape);
        QTest::keyClick(window->txtHex(), Qt::Key_Return);
        escapeLeftItOpen = window->isVisible();
        window->cmdOK()->click();
    });
    spectrum->trigger();
    QVERIFY(escapeLeftItOpen);
    QCOMPARE(Marked(document->Buffer()), QStringLiteral("<body bgcolor=\"008080|\">"));

    // Nothing selected: the picker opens on the colour confirmed last; Cancel inserts nothing.
    document->SetModified(false);
    QString opened;
    WhenModal<frmColor>([&opened](frmColor *window) {
        opened = window->txtHex()->text();
        window->cmdCancel()->click();
    });
    document->Menus().Action(QStringLiteral("mnuHTMLSpectrum"))->trigger();
    QCOMPARE(opened, QStringLiteral("008080"));
    QCOMPARE(Marked(document->Buffer()), QStringLiteral("<body bgcolor=\"008080|\">"));
    QVERIFY(!document->Modified());

    // A selected name opens the picker on its colour; OK puts the hex in its place.
    document->Buffer().SetSelection(15, 21);
    document->Buffer().ReplaceSelection(QStringLiteral("navy"));
    document->Buffer().SetSelection(15, 19);
    WhenModal<frmColor>([&opened](frmColor *window) {
        opened = window->txtHex()->text();
        window->cmdOK()->click();
    });
    spectrum->trigger();
    QCOMPARE(opened, QStringLiteral("000080"));
    QCOMPARE(Marked(document->Buffer()), QStringLiteral("<body bgcolor=\"000080|\">"));
}

QTEST_MAIN(tst_WebMenus)
#include "tst_WebMenus.moc"
