#include "settings/SettingsStore.h"
#include "settings/modUtility.h"
#include "frame/modAction.h"
#include "color/frmColor.h"
#include "document/EditBuffer.h"
#include "support/DocumentWindows.h"
#include "support/ManifestJar.h"
#include "support/ModalAnswer.h"
#include "wizard/JavaClassGenerator.h"
#include "wizard/TagLibraryGenerator.h"
#include "wizard/WebPageGenerator.h"
#include "wizard/frmNewFile.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QToolBar>
#include <QtTest>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(GeneratedDocument)

namespace {

void Save(const QString &section, const QString &key, const QString &value)
{
    SettingsStore::Program().SaveSetting(section, key, value);
}

QString Setting(const QString &section, const QString &key)
{
    return SettingsStore::Program().GetSetting(section, key, QStringLiteral("(absent)"));
}

// Types text into box with real key events, as a user would after clicking into it; a
// character beyond ASCII comes as a key event carrying its text, as an input method sends it.
void Type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    for (const QChar character : text) {
        if (character.unicode() < 128)
            QTest::keyClick(box, char(character.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

// Clicks a check box or option button on its box, where a user clicks it: its middle can
// lie beyond its caption, where a click does nothing.
void Click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// Chooses an option button with the mouse, or as a screen reader does: by the button's
// accessible toggle action, which checks it without a click.
void Choose(QAbstractButton *option, const QString &way)
{
    if (way == QStringLiteral("click")) {
        Click(option);
        return;
    }
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(option);
    QVERIFY(reader && reader->actionInterface());
    QVERIFY(reader->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    reader->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

} // namespace

// The New File dialog driven with real key and mouse events on a real main window.
class tst_frmNewFile : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;

    TestEnvironment &Files() { return fixture->environment; }
    frmMain &Main() { return fixture->window; }

    // Opens the dialog with Ctrl+N in the main window, or with open, and runs drive on it
    // while it is up. A drive that leaves the dialog open has it cancelled, so a fault cannot
    // hang the test.
    bool Drive(const std::function<void(frmNewFile *)> &drive, const std::function<void()> &open = {})
    {
        // Offscreen, nothing activates the main window again once a dialog has gone.
        Main().activateWindow();
        if (!QTest::qWaitForWindowActive(&Main()))
            return false;
        bool driven = false;
        WhenModal<frmNewFile>([&](frmNewFile *dialog) {
            // qWaitForWindowActive counts the dialog active while its transient parent, the
            // main window, still has the focus; keys sent before the dialog's own activation
            // arrives would pass its access keys by. So wait for that activation.
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(dialog));
            driven = true;
            drive(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        if (open)
            open();
        else
            QTest::keyClick(&Main(), Qt::Key_N, Qt::ControlModifier);
        return driven;
    }

    QAction *ToolbarNew()
    {
        for (QAction *button : Main().Toolbar()->actions()) {
            if (button->objectName() == QStringLiteral("mnuFileNew"))
                return button;
        }
        return nullptr;
    }

private Q_SLOTS:
    void init();
    void cleanup();
    void every_new_command_opens_the_dialog_data();
    void every_new_command_opens_the_dialog();
    void opening_applies_the_remembered_choices_data();
    void opening_applies_the_remembered_choices();
    void class_kind_lays_out_the_java_panel_data();
    void class_kind_lays_out_the_java_panel();
    void filters_discard_what_they_do_not_take_data();
    void filters_discard_what_they_do_not_take();
    void refusals_keep_the_dialog_open_data();
    void refusals_keep_the_dialog_open();
    void closing_without_ok_makes_nothing_data();
    void closing_without_ok_makes_nothing();
    void new_text_document_writes_no_setting();
    void ok_makes_one_untitled_document_data();
    void ok_makes_one_untitled_document();
    void ok_uses_the_current_formatting();
    void next_opening_remembers_tab_and_kind();
    void colour_buttons_open_the_picker_on_their_box_data();
    void colour_buttons_open_the_picker_on_their_box();
    void manifest_is_saved_and_runs_in_a_jar_data();
    void manifest_is_saved_and_runs_in_a_jar();
    void manifest_save_cancelled_keeps_the_untitled_document();
};

void tst_frmNewFile::init()
{
    fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(QTest::qWaitForWindowExposed(&Main()));
}

void tst_frmNewFile::cleanup()
{
    fixture.reset();
}

void tst_frmNewFile::every_new_command_opens_the_dialog_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("ctrl_n_in_the_main_window") << "frame";
    QTest::newRow("ctrl_n_in_a_document") << "document";
    QTest::newRow("toolbar_new_button") << "toolbar";
}

void tst_frmNewFile::every_new_command_opens_the_dialog()
{
    QFETCH(QString, command);
    frmPad *document = command == QStringLiteral("document") ? NewUntitledDocument(DocumentEnvironment::Java) : nullptr;
    std::function<void()> open;
    if (document) {
        open = [document] { QTest::keyClick(document->Text1(), Qt::Key_N, Qt::ControlModifier); };
    } else if (command == QStringLiteral("toolbar")) {
        open = [this] {
            QWidget *button = Main().Toolbar()->widgetForAction(ToolbarNew());
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        };
    }
    QVERIFY(Drive(
        [this](frmNewFile *dialog) {
            QVERIFY(dialog->isModal());
            QCOMPARE(dialog->parentWidget(), &Main());
            QCOMPARE(dialog->windowTitle(), QStringLiteral("New File"));
            QTest::keyClick(dialog, Qt::Key_Escape);
        },
        open));
    QCOMPARE(Application::Current().Documents().All().size(), document ? 1 : 0);
}

void tst_frmNewFile::opening_applies_the_remembered_choices_data()
{
    QTest::addColumn<QString>("jspEnabled");
    QTest::addColumn<QString>("lastNewJava");
    QTest::addColumn<QString>("lastNew");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tab");

    QTest::newRow("nothing_stored_java_tab_application") << "" << "" << "" << 0 << 1;
    QTest::newRow("servlet_without_jsp_falls_back_to_application") << "False" << "2" << "1" << 0 << 1;
    QTest::newRow("tag_without_jsp_falls_back_to_application") << "False" << "3" << "1" << 0 << 1;
    QTest::newRow("servlet_with_jsp") << "True" << "2" << "1" << 2 << 1;
    QTest::newRow("tag_with_jsp") << "True" << "3" << "1" << 3 << 1;
    QTest::newRow("applet_needs_no_jsp") << "False" << "1" << "2" << 1 << 2;
    QTest::newRow("kind_out_of_range_is_application") << "True" << "7" << "3" << 0 << 3;
    QTest::newRow("tab_0_is_java") << "" << "" << "0" << 0 << 1;
    QTest::newRow("tab_5_is_java") << "" << "" << "5" << 0 << 1;
    QTest::newRow("tab_not_a_number_is_java") << "" << "" << "abc" << 0 << 1;
    QTest::newRow("manifest_tab") << "" << "" << "4" << 0 << 4;
}

void tst_frmNewFile::opening_applies_the_remembered_choices()
{
    QFETCH(QString, jspEnabled);
    QFETCH(QString, lastNewJava);
    QFETCH(QString, lastNew);
    QFETCH(int, kind);
    QFETCH(int, tab);
    if (!jspEnabled.isEmpty())
        Save(QStringLiteral("Java"), QStringLiteral("JSP Enabled"), jspEnabled);
    if (!lastNewJava.isEmpty())
        Save(QStringLiteral("Java"), QStringLiteral("LastNewJava"), lastNewJava);
    if (!lastNew.isEmpty())
        Save(QStringLiteral("Miscellaneous Settings"), QStringLiteral("LastNew"), lastNew);

    QVERIFY(Drive([&](frmNewFile *dialog) {
        const QList<QRadioButton *> options = {dialog->optApplication(), dialog->optApplet(), dialog->optServlet(),
                                               dialog->optJSPTag()};
        for (int index = 0; index < options.size(); ++index)
            QCOMPARE(options.at(index)->isChecked(), index == kind);
        const bool jsp = jspEnabled == QStringLiteral("True");
        QCOMPARE(dialog->optServlet()->isEnabled(), jsp);
        QCOMPARE(dialog->optJSPTag()->isEnabled(), jsp);
        QVERIFY(dialog->optServlet()->isVisibleTo(dialog->picPanel(0)));
        QCOMPARE(dialog->TabStrip()->currentIndex(), tab - 1);
        QCOMPARE(dialog->TabStrip()->count(), 4);
        for (int index = 0; index < 4; ++index)
            QCOMPARE(dialog->picPanel(index)->isVisible(), index == tab - 1);
    }));
}

void tst_frmNewFile::class_kind_lays_out_the_java_panel_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("mouse_click") << "click";
    QTest::newRow("accessible_toggle_action") << "toggle";
}

void tst_frmNewFile::class_kind_lays_out_the_java_panel()
{
    QFETCH(QString, way);
    Save(QStringLiteral("Java"), QStringLiteral("JSP Enabled"), QStringLiteral("True"));
    QVERIFY(Drive([&way](frmNewFile *dialog) {
        QVERIFY(dialog->txtSuperclass(0)->isVisible());
        QVERIFY(!dialog->txtSuperclass(1)->isVisible());
        QVERIFY(dialog->fraMethods()->isVisible());
        Type(dialog->txtSuperclass(0), QStringLiteral("Thread"));
        Click(dialog->chkPublic(0));
        QVERIFY(!dialog->chkPublic(0)->isChecked());

        const QList<std::pair<QRadioButton *, QString>> kinds = {
            {dialog->optApplet(), QStringLiteral("java.applet.Applet")},
            {dialog->optServlet(), QStringLiteral("javax.servlet.http.HttpServlet")},
            {dialog->optJSPTag(), QStringLiteral("javax.servlet.jsp.tagext.TagSupport")}};
        for (const auto &[option, superclass] : kinds) {
            Choose(option, way);
            QVERIFY(option->isChecked());
            QVERIFY(!dialog->txtSuperclass(0)->isVisible());
            QVERIFY(dialog->txtSuperclass(1)->isVisible());
            QVERIFY(dialog->txtSuperclass(1)->isReadOnly());
            QCOMPARE(dialog->txtSuperclass(1)->text(), superclass);
            QVERIFY(!dialog->chkPublic(0)->isVisible());
            QVERIFY(dialog->chkPublic(1)->isVisible());
            QVERIFY(dialog->chkPublic(1)->isChecked());
            QVERIFY(!dialog->chkPublic(1)->isEnabled());
            QVERIFY(!dialog->fraMethods()->isVisible());
        }
        // Hidden controls keep what was typed and unticked.
        Choose(dialog->optApplication(), way);
        QVERIFY(dialog->txtSuperclass(0)->isVisible());
        QCOMPARE(dialog->txtSuperclass(0)->text(), QStringLiteral("Thread"));
        QVERIFY(!dialog->chkPublic(0)->isChecked());
        QVERIFY(dialog->fraMethods()->isVisible());
    }));
}

void tst_frmNewFile::filters_discard_what_they_do_not_take_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("class_name_letters_digits_dots") << "txtClass" << "Ab-c_1.x y$é" << "Abc1.xy";
    QTest::newRow("package_name") << "txtPackage" << "com.example/demo;" << "com.exampledemo";
    QTest::newRow("superclass") << "txtSuperclass(0)" << "java.lang.Thread<T>" << "java.lang.ThreadT";
    QTest::newRow("interfaces_take_commas_and_blanks") << "txtInterface" << "Runnable, Cloneable;" << "Runnable, Cloneable";
    QTest::newRow("tag_count_two_digits") << "txtNumTags" << "1a234" << "12";
    QTest::newRow("title_takes_anything") << "txtTitle" << "<My \"Page\"> & é" << "<My \"Page\"> & é";
    QTest::newRow("main_class_takes_anything") << "txtMainClass" << "demo.Main$1" << "demo.Main$1";
}

void tst_frmNewFile::filters_discard_what_they_do_not_take()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QVERIFY(Drive([&](frmNewFile *dialog) {
        auto *field = dialog->findChild<QLineEdit *>(box);
        QVERIFY(field);
        for (int index = 0; index < 4; ++index) {
            if (dialog->picPanel(index)->isAncestorOf(field))
                dialog->TabStrip()->setCurrentIndex(index);
        }
        field->selectAll();
        Type(field, typed);
        QCOMPARE(field->text(), kept);
        // Backspace is always taken.
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), kept.chopped(1));
        QTest::keyClick(dialog, Qt::Key_Escape);
    }));
}

void tst_frmNewFile::refusals_keep_the_dialog_open_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("selected");

    QTest::newRow("java_without_class_name") << 1 << "" << "No class name specified!" << "";
    QTest::newRow("class_name_beginning_with_a_digit") << 1 << "1Hello" << "Class name cannot begin with a number!" << "1";
    QTest::newRow("manifest_without_main_class") << 4 << "" << "No class name specified!" << "";
}

void tst_frmNewFile::refusals_keep_the_dialog_open()
{
    QFETCH(int, tab);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, selected);
    Save(QStringLiteral("Miscellaneous Settings"), QStringLiteral("LastNew"), QString::number(tab));
    const QString settings = Files().SettingsText();

    QVERIFY(Drive([&](frmNewFile *dialog) {
        QLineEdit *field = tab == 1 ? dialog->txtClass() : dialog->txtMainClass();
        // The focus starts elsewhere, so the refusal is what puts it on the field.
        Type(tab == 1 ? dialog->txtPackage() : field, tab == 1 ? QStringLiteral("demo") : QString());
        Type(field, typed);
        dialog->cmdOK()->setFocus();
        QString shown;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        AnswerMessageBox(QMessageBox::Ok, &shown, &icon);
        QTest::keyClick(dialog->cmdOK(), Qt::Key_Return);
        QCOMPARE(shown, message);
        QCOMPARE(icon, QMessageBox::Warning);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->focusWidget(), field);
        QCOMPARE(field->selectedText(), selected);
        QCOMPARE(field->text(), typed);
        QTest::keyClick(field, Qt::Key_Escape);
    }));
    QVERIFY(Application::Current().Documents().IsEmpty());
    QCOMPARE(Files().SettingsText(), settings);
}

void tst_frmNewFile::closing_without_ok_makes_nothing_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("cancel_button") << "cancel";
    QTest::newRow("escape_key") << "escape";
    QTest::newRow("close_box") << "close";
}

void tst_frmNewFile::closing_without_ok_makes_nothing()
{
    QFETCH(QString, way);
    Save(QStringLiteral("Java"), QStringLiteral("LastNewJava"), QStringLiteral("1"));
    const QString settings = Files().SettingsText();
    QVERIFY(Drive([&](frmNewFile *dialog) {
        Type(dialog->txtClass(), QStringLiteral("Hello"));
        if (way == QStringLiteral("cancel"))
            QTest::mouseClick(dialog->cmdCancel(), Qt::LeftButton);
        else if (way == QStringLiteral("escape"))
            QTest::keyClick(dialog->txtClass(), Qt::Key_Escape);
        else
            dialog->close();
        QVERIFY(!dialog->isVisible());
    }));
    QVERIFY(Application::Current().Documents().IsEmpty());
    QCOMPARE(Files().SettingsText(), settings);
}

void tst_frmNewFile::new_text_document_writes_no_setting()
{
    const QString settings = Files().SettingsText();
    QVERIFY(Drive([](frmNewFile *dialog) {
        Type(dialog->txtClass(), QStringLiteral("Ignored"));
        QTest::keyClick(dialog->txtClass(), Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(!dialog->isVisible()); // an access key presses its button a moment later
    }));
    QCOMPARE(Application::Current().Documents().All().size(), 1);
    frmPad *document = Application::Current().Documents().All().constFirst();
    QCOMPARE(document->Caption(), QStringLiteral("Untitled:") + QString::number(document->ID()));
    QCOMPARE(document->Environment(), DocumentEnvironment::Text);
    QCOMPARE(document->Buffer().Text(), QString());
    QCOMPARE(Files().SettingsText(), settings);
}

void tst_frmNewFile::ok_makes_one_untitled_document_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("typed"); // into the tab's first field
    QTest::addColumn<GeneratedDocument>("expected");

    JavaClassFields hello;
    hello.className = QStringLiteral("Hello");
    const CodeFormat tabs{false, QStringLiteral("\t")};
    QTest::newRow("java_worked_example") << 1 << "Hello" << GenerateJavaClass(hello, tabs);
    hello.className = QStringLiteral("Hello1");
    QTest::newRow("java_digit_after_the_first_letter") << 1 << "Hello1" << GenerateJavaClass(hello, tabs);
    hello.className = QStringLiteral("H.x");
    QTest::newRow("java_dotted_name") << 1 << "H.x" << GenerateJavaClass(hello, tabs);
    QTest::newRow("web_page_titled")
        << 2 << "Home" << GenerateWebPage({QStringLiteral("Home"), QString(), {}}, CodeFormat());
    QTest::newRow("tag_library_one_tag")
        << 3 << "mytags" << GenerateTagLibrary({QStringLiteral("mytags"), QString(), QString(), 1}, QStringLiteral("\t"));
}

void tst_frmNewFile::ok_makes_one_untitled_document()
{
    QFETCH(int, tab);
    QFETCH(QString, typed);
    QFETCH(GeneratedDocument, expected);
    Save(QStringLiteral("Miscellaneous Settings"), QStringLiteral("LastNew"), QString::number(tab));
    Save(QStringLiteral("Java"), QStringLiteral("LastNewJava"), QStringLiteral("1"));

    QVERIFY(Drive([&](frmNewFile *dialog) {
        QLineEdit *first =
            QList<QLineEdit *>{dialog->txtClass(), dialog->txtTitle(), dialog->txtShortname()}.at(tab - 1);
        if (tab == 1)
            Click(dialog->optApplication());
        Type(first, typed);
        QTest::keyClick(first, Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
    }));
    QCOMPARE(Application::Current().Documents().All().size(), 1);
    frmPad *document = Application::Current().Documents().All().constFirst();
    QCOMPARE(document->Caption(), QStringLiteral("Untitled:") + QString::number(document->ID()));
    QCOMPARE(document->Environment(), expected.environment);
    QCOMPARE(document->Buffer().Text(), expected.text);
    QCOMPARE(document->Buffer().SelStart(), expected.caret);
    QCOMPARE(document->Buffer().SelLength(), 0);
    QVERIFY(document->Modified());
    QVERIFY(!document->Buffer().CanUndo());
    // Offscreen, nothing activates the main window again once the dialog has gone.
    QCOMPARE(Main().focusWidget(), document->Text1());
    QCOMPARE(ActiveDocument(), document);
    QCOMPARE(Setting(QStringLiteral("Miscellaneous Settings"), QStringLiteral("LastNew")), QString::number(tab));
    QCOMPARE(Setting(QStringLiteral("Java"), QStringLiteral("LastNewJava")), tab == 1 ? QStringLiteral("0") : QStringLiteral("1"));
}

// The brace format, indent unit and HTML case are read when OK builds the text.
void tst_frmNewFile::ok_uses_the_current_formatting()
{
    Save(QStringLiteral("Java"), QStringLiteral("JSP Enabled"), QStringLiteral("True"));
    QVERIFY(Drive([this](frmNewFile *dialog) {
        Save(QStringLiteral("Formatting"), QStringLiteral("BraceFormat"), QStringLiteral("True"));
        Files().UseIndent(2);
        Click(dialog->optServlet());
        Type(dialog->txtClass(), QStringLiteral("Serve"));
        Type(dialog->txtPackage(), QStringLiteral("web"));
        QTest::keyClick(dialog->txtPackage(), Qt::Key_Return);
    }));
    JavaClassFields servlet;
    servlet.kind = ClassKind::Servlet;
    servlet.className = QStringLiteral("Serve");
    servlet.packageName = QStringLiteral("web");
    const GeneratedDocument expected = GenerateJavaClass(servlet, {true, QStringLiteral("  ")});
    QCOMPARE(Application::Current().Documents().All().size(), 1);
    QCOMPARE(Application::Current().Documents().All().constFirst()->Buffer().Text(), expected.text);
    QCOMPARE(Application::Current().Documents().All().constFirst()->Buffer().SelStart(), expected.caret);

    Save(QStringLiteral("Formatting"), QStringLiteral("HTMLCase"), QStringLiteral("True"));
    QVERIFY(Drive([](frmNewFile *dialog) {
        dialog->TabStrip()->setCurrentIndex(1);
        Type(dialog->txtColor(3), QStringLiteral("purple"));
        QTest::keyClick(dialog->txtColor(3), Qt::Key_Return);
    }));
    QCOMPARE(Application::Current().Documents().All().size(), 2);
    QCOMPARE(ActiveDocument()->Buffer().Text().section(QStringLiteral("\r\n"), 3, 3), QStringLiteral("<BODY vlink=\"purple\">"));
    QCOMPARE(ActiveDocument()->Environment(), DocumentEnvironment::Web);
}

void tst_frmNewFile::next_opening_remembers_tab_and_kind()
{
    QVERIFY(Drive([](frmNewFile *dialog) {
        Click(dialog->optApplet());
        Type(dialog->txtClass(), QStringLiteral("Pic"));
        QTest::keyClick(dialog->txtClass(), Qt::Key_Return);
    }));
    QVERIFY(Drive([](frmNewFile *dialog) {
        QVERIFY(dialog->optApplet()->isChecked());
        QCOMPARE(dialog->TabStrip()->currentIndex(), 0);
        QVERIFY(dialog->txtClass()->text().isEmpty()); // each opening starts afresh
        dialog->TabStrip()->setCurrentIndex(2);
        QTest::keyClick(dialog->txtNumTags(), Qt::Key_Return);
    }));
    QVERIFY(Drive([](frmNewFile *dialog) {
        QCOMPARE(dialog->TabStrip()->currentIndex(), 2);
        QVERIFY(dialog->optApplet()->isChecked()); // the TLD tab leaves the class kind alone
        QCOMPARE(dialog->txtNumTags()->text(), QStringLiteral("1"));
        QTest::keyClick(dialog, Qt::Key_Escape);
    }));
    QCOMPARE(Application::Current().Documents().All().size(), 2);
}

void tst_frmNewFile::colour_buttons_open_the_picker_on_their_box_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("shownHex"); // what the picker opens on
    QTest::addColumn<QString>("kept");
    QTest::newRow("ok_replaces_a_colour_name") << "red" << true << "ff0000" << "00ff80";
    QTest::newRow("ok_replaces_hex_digits") << "0000FF" << true << "0000ff" << "00ff80";
    QTest::newRow("cancel_leaves_the_box") << "red" << false << "ff0000" << "red";
}

void tst_frmNewFile::colour_buttons_open_the_picker_on_their_box()
{
    QFETCH(QString, typed);
    QFETCH(bool, confirmed);
    QFETCH(QString, shownHex);
    QFETCH(QString, kept);
    Save(QStringLiteral("Miscellaneous Settings"), QStringLiteral("LastNew"), QStringLiteral("2"));
    QVERIFY(Drive([&](frmNewFile *dialog) {
        QVERIFY(!dialog->cmdColor(2)->icon().isNull());
        Type(dialog->txtColor(2), typed);
        QString opened;
        WhenModal<frmColor>([&](frmColor *picker) {
            opened = picker->txtHex()->text();
            picker->txtHex()->selectAll();
            QTest::keyClicks(picker->txtHex(), QStringLiteral("00FF80"));
            QTest::mouseClick(confirmed ? picker->cmdOK() : picker->cmdCancel(), Qt::LeftButton);
        });
        QTest::mouseClick(dialog->cmdColor(2), Qt::LeftButton);
        QCOMPARE(opened, shownHex);
        QCOMPARE(dialog->txtColor(2)->text(), kept);
        for (int index : {0, 1, 3, 4})
            QCOMPARE(dialog->txtColor(index)->text(), QString());
        QVERIFY(dialog->isVisible());
        QTest::keyClick(dialog, Qt::Key_Escape);
    }));
}

void tst_frmNewFile::manifest_is_saved_and_runs_in_a_jar_data()
{
    QTest::addColumn<bool>("javaFound");
    QTest::newRow("created_by_the_installed_java") << true;
    QTest::newRow("java_not_found_still_a_valid_manifest") << false;
}

// The whole road of the JAR Manifest tab: "java -version" through the console runner, the
// save dialog proposing manifest.txt, then jar cfm and java -jar on the saved file.
void tst_frmNewFile::manifest_is_saved_and_runs_in_a_jar()
{
    QFETCH(bool, javaFound);
    const QString folder = Files().Folder();
    const ToolRun javac = CompileJarMain(folder);
    QVERIFY2(javac.ok, qPrintable(javac.output));
    const ToolRun version = RunTool(QStringLiteral("java"), {QStringLiteral("-version")}, folder);
    Save(QStringLiteral("Miscellaneous Settings"), QStringLiteral("LastNew"), QStringLiteral("4"));

    const QByteArray path = qgetenv("PATH");
    if (!javaFound)
        qputenv("PATH", QFile::encodeName(Files().Folder() + QStringLiteral("nothing-here")));
    const QString target = folder + QStringLiteral("manifest.txt");
    QString proposed;
    const bool driven = Drive([&](frmNewFile *dialog) {
        Type(dialog->txtMainClass(), QStringLiteral("demo.Main"));
        ChooseFile(target, &proposed);
        QTest::keyClick(dialog->txtMainClass(), Qt::Key_Return);
    });
    qputenv("PATH", path);
    QVERIFY(driven);

    QCOMPARE(proposed, QStringLiteral("manifest.txt"));
    QCOMPARE(Application::Current().Documents().All().size(), 1);
    frmPad *document = Application::Current().Documents().All().constFirst();
    QCOMPARE(document->Caption(), target);
    QCOMPARE(document->Environment(), DocumentEnvironment::Text);
    QCOMPARE(document->Buffer().SelStart(), 0);
    const QString createdBy = javaFound ? version.output.section(QLatin1Char('\n'), 0, 0).trimmed() : QStringLiteral("Java 2 SDK");
    QCOMPARE(Files().ReadFile(target), (QStringLiteral("Main-Class: demo.Main\nCreated-By: ") + createdBy + "\n").toUtf8());
    QCOMPARE(Setting(QStringLiteral("Miscellaneous Settings"), QStringLiteral("LastNew")), QStringLiteral("4"));

    const ToolRun run = RunJarWithManifest(folder, QStringLiteral("manifest.txt"));
    QVERIFY2(run.ok, qPrintable(run.output));
    QCOMPARE(run.output.trimmed(), QStringLiteral("from the jar"));
}

// Cancelling the proposed save is no failure of the dialog: the manifest stays in an
// untitled document and the tab is remembered.
void tst_frmNewFile::manifest_save_cancelled_keeps_the_untitled_document()
{
    Save(QStringLiteral("Miscellaneous Settings"), QStringLiteral("LastNew"), QStringLiteral("4"));
    Save(QStringLiteral("Java"), QStringLiteral("LastNewJava"), QStringLiteral("1"));
    QString proposed;
    QVERIFY(Drive([&](frmNewFile *dialog) {
        Type(dialog->txtMainClass(), QStringLiteral("Main"));
        WhenModal<QFileDialog>([&](QFileDialog *save) {
            proposed = QFileInfo(save->selectedFiles().value(0)).fileName();
            save->reject();
        });
        QTest::keyClick(dialog->txtMainClass(), Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
    }));
    QCOMPARE(proposed, QStringLiteral("manifest.txt"));
    QCOMPARE(Application::Current().Documents().All().size(), 1);
    frmPad *document = Application::Current().Documents().All().constFirst();
    QVERIFY(!document->HasFile());
    QVERIFY(document->Modified());
    QVERIFY(StartsWith(document->Buffer().Text(), QStringLiteral("Main-Class: Main\r\nCreated-By: ")));
    QCOMPARE(document->Buffer().Text().count(QStringLiteral("\r\n")), 1);
    QCOMPARE(Setting(QStringLiteral("Miscellaneous Settings"), QStringLiteral("LastNew")), QStringLiteral("4"));
    QCOMPARE(Setting(QStringLiteral("Java"), QStringLiteral("LastNewJava")), QStringLiteral("1"));
}

QTEST_MAIN(tst_frmNewFile)
#include "tst_frmNewFile.moc"
