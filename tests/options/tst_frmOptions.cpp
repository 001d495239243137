#include "frame/Application.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "options/frmOptions.h"
#include "support/DocumentWindows.h"
#include "support/MarkedText.h"
#include "support/ModalAnswer.h"
#include "support/StubOpener.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

#include <memory>
#include <optional>

namespace {

// Counts how often a file of one folder is written under a name: created, replaced by a
// rename, or closed after writing in place.
class WriteCounter {
public:
    WriteCounter(const QString &folder, const QString &name)
        : descriptor(inotify_init1(IN_NONBLOCK)), watched(name.toUtf8())
    {
        inotify_add_watch(descriptor, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~WriteCounter() { close(descriptor); }
    WriteCounter(const WriteCounter &) = delete;
    WriteCounter &operator=(const WriteCounter &) = delete;

    int Count()
    {
        alignas(inotify_event) char events[4096];
        ssize_t length;
        while ((length = read(descriptor, events, sizeof events)) > 0) {
            for (char *place = events; place < events + length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(place);
                if (event->len > 0 && watched == event->name)
                    ++count;
                place += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    }

private:
    int descriptor;
    QByteArray watched;
    int count = 0;
};

QString Lines(const QString &text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

// The Options dialog over a real main window, driven with key events, checked against the
// settings file on disk.
class tst_frmOptions : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;
    std::unique_ptr<frmOptions> dialog;

    void WriteSettings(const QByteArray &contents) const
    {
        fixture->environment.WriteFile(QStringLiteral("config/Korvel.ini"), contents);
    }
    QByteArray SettingsBytes() const { return fixture->environment.ReadFile(fixture->environment.SettingsPath()); }
    // The value in the file on disk, or nullopt when the key is not there.
    std::optional<QString> Stored(const QString &section, const QString &key) const
    {
        const SettingsFile file = SettingsFile::Parse(SettingsBytes());
        if (const SettingsFile::Section *found = file.Find(section)) {
            for (const auto &[name, value] : found->entries) {
                if (name == key)
                    return value;
            }
        }
        return std::nullopt;
    }
    frmOptions *Open()
    {
        dialog = std::make_unique<frmOptions>(&fixture->window);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            return nullptr;
        dialog->activateWindow();
        return dialog.get();
    }
    void Press(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        target->setFocus();
        QTest::keyClick(target, key, modifiers);
    }
    // Replaces the whole text of a box as a user does: select all, then type.
    void Retype(QWidget *box, const QString &text)
    {
        Press(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }
    void ShowTab(int index) { dialog->TabStrip()->setCurrentIndex(index); }

private Q_SLOTS:
    void init();
    void cleanup();
    void opens_with_the_stored_values_data();
    void opens_with_the_stored_values();
    void opens_with_defaults_on_an_empty_store();
    void samples_follow_the_choices();
    void apply_is_enabled_only_by_a_change_data();
    void apply_is_enabled_only_by_a_change();
    void typed_values_reach_the_file_data();
    void typed_values_reach_the_file();
    void ok_writes_every_key_in_one_replace();
    void cancel_leaves_the_file_byte_for_byte_data();
    void cancel_leaves_the_file_byte_for_byte();
    void reset_deletes_at_once_data();
    void reset_deletes_at_once();
    void modify_takes_a_chosen_folder();
    void more_information_opens_the_download_pages_data();
    void more_information_opens_the_download_pages();
    void open_documents_take_the_settings_at_once();
    void tools_options_of_the_main_window_opens_it_modally();
};

void tst_frmOptions::init()
{
    fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture->window));
}

void tst_frmOptions::cleanup()
{
    dialog.reset();
    fixture.reset();
}

void tst_frmOptions::opens_with_the_stored_values_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("brace");
    QTest::addColumn<int>("indent");
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("htmlCase");
    QTest::addColumn<int>("preview");
    QTest::addColumn<QString>("javaSample");
    QTest::addColumn<QString>("htmlSample");
    QTest::addColumn<QStringList>("extensions");
    QTest::addColumn<QString>("extension");

    const QStringList four = {".htm", ".html", ".jsp", ".asp"};
    QTest::newRow("indent_4_opens_with_spaces")
        << QByteArray("[Formatting]\nIndent=4\n") << 0 << 1 << 4 << 1 << 0
        << "method(args){\n    code;\n    code;\n}"
        << "<table>\n<tr>\n    <td>text</td>\n    <td>text</td>\n</tr>\n</table>" << four << ".htm";
    QTest::newRow("indent_0_opens_with_tabs")
        << QByteArray("[Formatting]\nIndent=0\n") << 0 << 0 << 2 << 1 << 0 << "method(args){\n\tcode;\n\tcode;\n}"
        << "<table>\n<tr>\n\t<td>text</td>\n\t<td>text</td>\n</tr>\n</table>" << four << ".htm";
    QTest::newRow("indent_beyond_the_slider_still_opens")
        << QByteArray("[Formatting]\nIndent=12\n") << 0 << 1 << 8 << 1 << 0
        << "method(args){\n        code;\n        code;\n}"
        << "<table>\n<tr>\n        <td>text</td>\n        <td>text</td>\n</tr>\n</table>" << four << ".htm";
    QTest::newRow("next_line_and_uppercase")
        << QByteArray("[Formatting]\nBraceFormat=True\nHTMLCase= yes \n") << 1 << 0 << 2 << 0 << 0
        << "method(args)\n{\n\tcode;\n\tcode;\n}"
        << "<TABLE>\n<TR>\n\t<TD>text</TD>\n\t<TD>text</TD>\n</TR>\n</TABLE>" << four << ".htm";
    QTest::newRow("preview_pane_3_shows_none")
        << QByteArray("[Web]\nPreviewPane=3\n") << 0 << 0 << 2 << 1 << 0 << "method(args){\n\tcode;\n\tcode;\n}"
        << "<table>\n<tr>\n\t<td>text</td>\n\t<td>text</td>\n</tr>\n</table>" << four << ".htm";
    QTest::newRow("preview_pane_x_shows_none")
        << QByteArray("[Web]\nPreviewPane=x\n") << 0 << 0 << 2 << 1 << 0 << "method(args){\n\tcode;\n\tcode;\n}"
        << "<table>\n<tr>\n\t<td>text</td>\n\t<td>text</td>\n</tr>\n</table>" << four << ".htm";
    QTest::newRow("preview_pane_vertical")
        << QByteArray("[Web]\nPreviewPane=2\n") << 0 << 0 << 2 << 1 << 2 << "method(args){\n\tcode;\n\tcode;\n}"
        << "<table>\n<tr>\n\t<td>text</td>\n\t<td>text</td>\n</tr>\n</table>" << four << ".htm";
    QTest::newRow("stored_php_is_a_fifth_entry")
        << QByteArray("[Web]\nDefaultExt=.php\n") << 0 << 0 << 2 << 1 << 0 << "method(args){\n\tcode;\n\tcode;\n}"
        << "<table>\n<tr>\n\t<td>text</td>\n\t<td>text</td>\n</tr>\n</table>" << (four + QStringList{".php"}) << ".php";
    QTest::newRow("listed_extension_is_not_added_twice")
        << QByteArray("[Web]\nDefaultExt=.jsp\n") << 0 << 0 << 2 << 1 << 0 << "method(args){\n\tcode;\n\tcode;\n}"
        << "<table>\n<tr>\n\t<td>text</td>\n\t<td>text</td>\n</tr>\n</table>" << four << ".jsp";
}

void tst_frmOptions::opens_with_the_stored_values()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, brace);
    QFETCH(int, indent);
    QFETCH(int, slider);
    QFETCH(int, htmlCase);
    QFETCH(int, preview);
    QFETCH(QString, javaSample);
    QFETCH(QString, htmlSample);
    QFETCH(QStringList, extensions);
    QFETCH(QString, extension);
    WriteSettings(settings);

    frmOptions *options = Open();
    QVERIFY(options);
    QVERIFY(options->optBraceFormat(brace)->isChecked());
    QVERIFY(options->optIndent(indent)->isChecked());
    QCOMPARE(options->sldSpaces()->value(), slider);
    QCOMPARE(options->lblSpaces()->text(), QString::number(slider));
    QCOMPARE(options->sldSpaces()->isEnabled(), indent == 1);
    QCOMPARE(options->lblSpaces()->isEnabled(), indent == 1);
    QVERIFY(options->optHTMLCase(htmlCase)->isChecked());
    QVERIFY(options->optPreviewPane(preview)->isChecked());
    QCOMPARE(options->txtJavaSample()->toPlainText(), javaSample);
    QCOMPARE(options->txtHTMLSample()->toPlainText(), htmlSample);
    QStringList listed;
    for (int index = 0; index < options->cboDefaultExt()->count(); ++index)
        listed.append(options->cboDefaultExt()->itemText(index));
    QCOMPARE(listed, extensions);
    QCOMPARE(options->cboDefaultExt()->currentText(), extension);
    QVERIFY(!options->cmdApply()->isEnabled());
    QCOMPARE(SettingsBytes(), settings); // opening writes nothing
}

void tst_frmOptions::opens_with_defaults_on_an_empty_store()
{
    frmOptions *options = Open();
    QVERIFY(options);
    QCOMPARE(options->windowTitle(), QStringLiteral("Options"));
    const QStringList tabs = {"Formatting", "Default Directories", "Java", "Web", "Reset"};
    for (int index = 0; index < tabs.size(); ++index) {
        QCOMPARE(options->TabStrip()->tabText(index), tabs.at(index));
        QCOMPARE(options->TabStrip()->widget(index), options->picPanel(index));
    }
    QCOMPARE(options->TabStrip()->tabToolTip(4), QStringLiteral("Reset individual Korvel settings to defaults."));
    QVERIFY(options->chkAltBase()->isChecked());
    QVERIFY(!options->chkServlet()->isChecked());
    QCOMPARE(options->txtRefreshDelay()->text(), QStringLiteral("2000"));
    QCOMPARE(options->cboDefaultExt()->currentText(), QStringLiteral(".htm"));
    QCOMPARE(options->lvwDefaultDir()->topLevelItemCount(), 3);
    const QStringList rows = {"Java Files (*.java)", "Web Page Files (*.htm, *.html, *.jsp, *.asp)", "Other Files"};
    const QStringList keys = {"Java", "Web", "Other"};
    for (int row = 0; row < 3; ++row) {
        const QTreeWidgetItem *item = options->lvwDefaultDir()->topLevelItem(row);
        QCOMPARE(item->text(0), rows.at(row));
        QCOMPARE(item->text(1), QDir::homePath() + QLatin1Char('/'));
        QCOMPARE(item->data(0, Qt::UserRole).toString(), keys.at(row));
    }
    for (int index = 0; index < 5; ++index)
        QVERIFY(!options->imgPreview(index)->pixmap().isNull());
    QCOMPARE(options->cboReset()->count(), 2);
    QCOMPARE(options->cboReset()->currentText(), QStringLiteral("Java 2 SDK Directory"));
    QVERIFY(options->lblResetDesc()->text().startsWith(QStringLiteral("Resets the default directory in which Korvel")));
    QVERIFY(!options->cmdApply()->isEnabled());
    QVERIFY(!QFile::exists(fixture->environment.SettingsPath()));
}

void tst_frmOptions::samples_follow_the_choices()
{
    frmOptions *options = Open();
    QVERIFY(options);
    Press(options->optBraceFormat(1), Qt::Key_Space);
    QCOMPARE(options->txtJavaSample()->toPlainText(), QStringLiteral("method(args)\n{\n\tcode;\n\tcode;\n}"));
    QVERIFY(options->cmdApply()->isEnabled());

    Press(options->optHTMLCase(0), Qt::Key_Space);
    QCOMPARE(options->txtHTMLSample()->toPlainText(),
             QStringLiteral("<TABLE>\n<TR>\n\t<TD>text</TD>\n\t<TD>text</TD>\n</TR>\n</TABLE>"));

    // Choosing spaces hands the focus to the slider, whose keys change both samples.
    Press(options->optIndent(1), Qt::Key_Space);
    QVERIFY(options->sldSpaces()->isEnabled());
    QTRY_COMPARE(QApplication::focusWidget(), options->sldSpaces()); // once the key is handled
    QCOMPARE(options->txtJavaSample()->toPlainText(), QStringLiteral("method(args)\n{\n  code;\n  code;\n}"));
    QTest::keyClick(options->sldSpaces(), Qt::Key_Right);
    QCOMPARE(options->lblSpaces()->text(), QStringLiteral("3"));
    QCOMPARE(options->txtHTMLSample()->toPlainText(),
             QStringLiteral("<TABLE>\n<TR>\n   <TD>text</TD>\n   <TD>text</TD>\n</TR>\n</TABLE>"));
    QTest::keyClick(options->sldSpaces(), Qt::Key_End);
    QCOMPARE(options->lblSpaces()->text(), QStringLiteral("8"));

    Press(options->optBraceFormat(0), Qt::Key_Space);
    Press(options->optIndent(0), Qt::Key_Space);
    QVERIFY(!options->sldSpaces()->isEnabled());
    QVERIFY(!options->lblSpaces()->isEnabled());
    QCOMPARE(options->txtJavaSample()->toPlainText(), QStringLiteral("method(args){\n\tcode;\n\tcode;\n}"));
    QVERIFY(options->txtJavaSample()->isReadOnly());
}

void tst_frmOptions::apply_is_enabled_only_by_a_change_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("enables");

    QTest::newRow("brace_format") << "brace" << true;
    QTest::newRow("indentation") << "indent" << true;
    QTest::newRow("html_case") << "html" << true;
    QTest::newRow("servlet_box") << "servlet" << true;
    QTest::newRow("alternate_base_box") << "altbase" << true;
    QTest::newRow("preview_layout") << "preview" << true;
    QTest::newRow("refresh_delay_typed") << "delay" << true;
    QTest::newRow("extension_typed") << "extension" << true;
    QTest::newRow("extension_chosen_from_the_list") << "choose" << true;
    QTest::newRow("tabs_and_reset_choice_are_no_change") << "browse" << false;
    QTest::newRow("letters_in_the_delay_are_no_change") << "letters" << false;
}

void tst_frmOptions::apply_is_enabled_only_by_a_change()
{
    QFETCH(QString, change);
    QFETCH(bool, enables);
    frmOptions *options = Open();
    QVERIFY(options);
    QVERIFY(!options->cmdApply()->isEnabled());
    if (change == QLatin1String("brace")) {
        Press(options->optBraceFormat(1), Qt::Key_Space);
    } else if (change == QLatin1String("indent")) {
        Press(options->optIndent(1), Qt::Key_Space);
    } else if (change == QLatin1String("html")) {
        Press(options->optHTMLCase(0), Qt::Key_Space);
    } else if (change == QLatin1String("servlet")) {
        ShowTab(2);
        Press(options->chkServlet(), Qt::Key_Space);
    } else if (change == QLatin1String("altbase")) {
        ShowTab(3);
        Press(options->chkAltBase(), Qt::Key_Space);
    } else if (change == QLatin1String("preview")) {
        ShowTab(3);
        Press(options->optPreviewPane(1), Qt::Key_Space);
    } else if (change == QLatin1String("delay")) {
        ShowTab(3);
        Press(options->txtRefreshDelay(), Qt::Key_Backspace);
    } else if (change == QLatin1String("extension")) {
        ShowTab(3);
        Press(options->cboDefaultExt(), Qt::Key_L);
    } else if (change == QLatin1String("choose")) {
        ShowTab(3);
        Press(options->cboDefaultExt(), Qt::Key_Down);
        QCOMPARE(options->cboDefaultExt()->currentText(), QStringLiteral(".html"));
    } else if (change == QLatin1String("browse")) {
        for (int index = 0; index < 5; ++index)
            ShowTab(index);
        Press(options->cboReset(), Qt::Key_Down);
        QCOMPARE(options->cboReset()->currentText(), QStringLiteral("Command Prompt Program"));
        QCOMPARE(options->lblResetDesc()->text(),
                 QStringLiteral("Resets the program to run when \"Start Command Window\" is selected from the Tools menu."));
    } else if (change == QLatin1String("letters")) {
        ShowTab(3);
        options->txtRefreshDelay()->setFocus();
        QTest::keyClick(options->txtRefreshDelay(), Qt::Key_End);
        QTest::keyClicks(options->txtRefreshDelay(), QStringLiteral("x-."));
        QCOMPARE(options->txtRefreshDelay()->text(), QStringLiteral("2000"));
    }
    QCOMPARE(options->cmdApply()->isEnabled(), enables);
    if (enables) {
        QTest::mouseClick(options->cmdApply(), Qt::LeftButton);
        QVERIFY(options->cmdApply()->isEnabled()); // Apply leaves itself enabled
        QVERIFY(options->isVisible());
    }
}

void tst_frmOptions::typed_values_reach_the_file_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("delay");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("storedDelay");
    QTest::addColumn<std::optional<QString>>("storedExtension");

    const QByteArray php("[Web]\nDefaultExt=.php\n");
    QTest::newRow("leading_zero_dropped") << php << "0123" << ".htm" << "123" << std::optional<QString>(".htm");
    QTest::newRow("emptied_delay_is_zero") << php << "" << ".htm" << "0" << std::optional<QString>(".htm");
    QTest::newRow("letters_never_reach_the_box") << php << "1a2b" << ".htm" << "12" << std::optional<QString>(".htm");
    QTest::newRow("extension_gets_its_dot") << php << "5" << "jsp" << "5" << std::optional<QString>(".jsp");
    QTest::newRow("extension_trimmed") << php << "5" << "  .asp  " << "5" << std::optional<QString>(".asp");
    QTest::newRow("emptied_extension_left_alone") << php << "5" << "" << "5" << std::optional<QString>(".php");
    QTest::newRow("blank_extension_left_alone") << php << "5" << "   " << "5" << std::optional<QString>(".php");
    QTest::newRow("emptied_extension_never_stored") << QByteArray() << "5" << "" << "5" << std::optional<QString>();
}

void tst_frmOptions::typed_values_reach_the_file()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, delay);
    QFETCH(QString, extension);
    QFETCH(QString, storedDelay);
    QFETCH(std::optional<QString>, storedExtension);
    if (!settings.isEmpty())
        WriteSettings(settings);

    frmOptions *options = Open();
    QVERIFY(options);
    ShowTab(3);
    Retype(options->txtRefreshDelay(), delay);
    Retype(options->cboDefaultExt(), extension);
    Press(options->txtRefreshDelay(), Qt::Key_Return); // OK is the default button
    QVERIFY(!options->isVisible());
    QCOMPARE(options->result(), int(QDialog::Accepted));
    QCOMPARE(Stored(QStringLiteral("Web"), QStringLiteral("RefreshDelay")), std::optional<QString>(storedDelay));
    QCOMPARE(Stored(QStringLiteral("Web"), QStringLiteral("DefaultExt")), storedExtension);
}

void tst_frmOptions::ok_writes_every_key_in_one_replace()
{
    WriteSettings("[Java]\nJavaDir=/opt/sdk/bin/\n");
    frmOptions *options = Open();
    QVERIFY(options);
    Press(options->optBraceFormat(1), Qt::Key_Space);
    Press(options->optIndent(1), Qt::Key_Space);
    QTest::keyClick(options->sldSpaces(), Qt::Key_Right);
    QTest::keyClick(options->sldSpaces(), Qt::Key_Right);
    Press(options->optHTMLCase(0), Qt::Key_Space);
    ShowTab(2);
    Press(options->chkServlet(), Qt::Key_Space);
    ShowTab(3);
    Press(options->optPreviewPane(2), Qt::Key_Space);
    Press(options->chkAltBase(), Qt::Key_Space);
    Retype(options->txtRefreshDelay(), QStringLiteral("750"));
    Retype(options->cboDefaultExt(), QStringLiteral("html"));

    WriteCounter writes(fixture->environment.Folder() + QStringLiteral("config"), QStringLiteral("Korvel.ini"));
    QTest::mouseClick(options->cmdOK(), Qt::LeftButton);
    QVERIFY(!options->isVisible());
    QCOMPARE(writes.Count(), 1);

    const QString home = QDir::homePath() + QLatin1Char('/');
    const SettingsFile file = SettingsFile::Parse(SettingsBytes());
    const auto section = [&file](const char *name) {
        const SettingsFile::Section *found = file.Find(QString::fromLatin1(name));
        return found ? found->entries : SettingsStore::Entries();
    };
    using Entries = SettingsStore::Entries;
    QCOMPARE(section("Formatting"), (Entries{{"BraceFormat", "True"}, {"Indent", "4"}, {"HTMLCase", "True"}}));
    QCOMPARE(section("Default Directory"), (Entries{{"Java", home}, {"Web", home}, {"Other", home}}));
    QCOMPARE(section("Java"), (Entries{{"JavaDir", "/opt/sdk/bin/"}, {"JSP Enabled", "True"}}));
    QCOMPARE(section("Web"), (Entries{{"PreviewPane", "2"}, {"AltBaseURL", "False"}, {"RefreshDelay", "750"},
                                      {"DefaultExt", ".html"}}));
}

void tst_frmOptions::cancel_leaves_the_file_byte_for_byte_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("escape") << "escape";
    QTest::newRow("cancel_button") << "button";
    QTest::newRow("close_box") << "close";
}

void tst_frmOptions::cancel_leaves_the_file_byte_for_byte()
{
    QFETCH(QString, how);
    // Values the dialog would write otherwise, and lines it does not know.
    const QByteArray settings("; kept as it is\n[Formatting]\nIndent= 4 \nBraceFormat=yes\n\n[Web]\nPreviewPane=x\n"
                              "RefreshDelay=0123\nDefaultExt=php\n[Other Things]\nKey=Value=more\n");
    WriteSettings(settings);
    frmOptions *options = Open();
    QVERIFY(options);
    Press(options->optHTMLCase(0), Qt::Key_Space);
    Press(options->optIndent(0), Qt::Key_Space);
    ShowTab(3);
    Retype(options->txtRefreshDelay(), QStringLiteral("9"));
    Retype(options->cboDefaultExt(), QStringLiteral(".asp"));
    QVERIFY(options->cmdApply()->isEnabled());

    if (how == QLatin1String("escape"))
        Press(options->txtRefreshDelay(), Qt::Key_Escape);
    else if (how == QLatin1String("button"))
        QTest::mouseClick(options->cmdCancel(), Qt::LeftButton);
    else
        options->close();
    QVERIFY(!options->isVisible());
    QCOMPARE(options->result(), int(QDialog::Rejected));
    QCOMPARE(SettingsBytes(), settings);
}

void tst_frmOptions::reset_deletes_at_once_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("message");

    QTest::newRow("sdk_directory") << 0 << "Java" << "JavaDir" << true << "Java 2 SDK Directory reset to default.";
    QTest::newRow("command_prompt_not_set") << 1 << "Miscellaneous Settings" << "Command Window Path" << false
                                            << "Command Prompt Program reset to default.";
    QTest::newRow("command_prompt") << 1 << "Miscellaneous Settings" << "Command Window Path" << true
                                    << "Command Prompt Program reset to default.";
}

void tst_frmOptions::reset_deletes_at_once()
{
    QFETCH(int, item);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(bool, stored);
    QFETCH(QString, message);
    QByteArray settings("[Java]\nJSP Enabled=True\n[Miscellaneous Settings]\nLastNew=2\n");
    if (stored)
        settings += "[" + section.toUtf8() + "]\n" + key.toUtf8() + "=/usr/bin/thing\n";
    WriteSettings(settings);

    frmOptions *options = Open();
    QVERIFY(options);
    ShowTab(4);
    for (int step = 0; step < item; ++step)
        Press(options->cboReset(), Qt::Key_Down);
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AnswerMessageBox(QMessageBox::Ok, &text, &icon);
    QTest::mouseClick(options->cmdReset(), Qt::LeftButton);
    QCOMPARE(text, message);
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(Stored(section, key), std::nullopt); // gone before the dialog closes
    QCOMPARE(Stored(QStringLiteral("Java"), QStringLiteral("JSP Enabled")), std::optional<QString>("True"));
    QCOMPARE(Stored(QStringLiteral("Miscellaneous Settings"), QStringLiteral("LastNew")), std::optional<QString>("2"));
    QVERIFY(!options->cmdApply()->isEnabled());

    const QByteArray afterReset = SettingsBytes();
    Press(options->cboReset(), Qt::Key_Escape);
    QCOMPARE(SettingsBytes(), afterReset); // Cancel keeps what Reset did
}

void tst_frmOptions::modify_takes_a_chosen_folder()
{
    QTemporaryDir chosen;
    frmOptions *options = Open();
    QVERIFY(options);
    ShowTab(1);
    Press(options->lvwDefaultDir(), Qt::Key_Down); // the Web row
    const QString home = QDir::homePath() + QLatin1Char('/');

    // Cancelling the chooser changes nothing.
    WhenModal<QFileDialog>([](QFileDialog *chooser) { chooser->reject(); });
    QTest::mouseClick(options->cmdModify(), Qt::LeftButton);
    QCOMPARE(options->lvwDefaultDir()->topLevelItem(1)->text(1), home);
    QVERIFY(!options->cmdApply()->isEnabled());

    QString title;
    QString initial;
    WhenModal<QFileDialog>([&](QFileDialog *chooser) {
        title = chooser->windowTitle();
        initial = chooser->directory().absolutePath();
        chooser->setDirectory(chosen.path());
        static_cast<QDialog *>(chooser)->accept();
    });
    QTest::mouseClick(options->cmdModify(), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Select default directory for Web Page Files (*.htm, *.html, *.jsp, *.asp):"));
    QCOMPARE(initial, QDir::homePath());
    QCOMPARE(options->lvwDefaultDir()->topLevelItem(1)->text(1), chosen.path());
    QVERIFY(options->cmdApply()->isEnabled());
    QCOMPARE(options->focusWidget(), options->lvwDefaultDir());

    QTest::mouseClick(options->cmdApply(), Qt::LeftButton);
    QCOMPARE(Stored(QStringLiteral("Default Directory"), QStringLiteral("Web")), std::optional<QString>(chosen.path()));
    QCOMPARE(Stored(QStringLiteral("Default Directory"), QStringLiteral("Java")), std::optional<QString>(home));
}

void tst_frmOptions::more_information_opens_the_download_pages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("warning");

    const QString java = QStringLiteral("https://www.oracle.com/downloads/index.html");
    const QString jsp = QStringLiteral("https://www.oracle.com/products/jsp/download.html");
    QTest::newRow("java_page") << 0 << 0 << java << "";
    QTest::newRow("jsp_page") << 1 << 0 << jsp << "";
    QTest::newRow("java_page_without_a_browser") << 0 << 4 << java
                                                 << "Korvel was unable to open the following website:\n" + java;
    QTest::newRow("jsp_page_without_a_browser") << 1 << 1 << jsp
                                                << "Korvel was unable to open the following website:\n" + jsp;
}

void tst_frmOptions::more_information_opens_the_download_pages()
{
    QFETCH(int, index);
    QFETCH(int, exitStatus);
    QFETCH(QString, address);
    QFETCH(QString, warning);
    StubOpener opener;
    opener.ExitWith(exitStatus);
    frmOptions *options = Open();
    QVERIFY(options);
    ShowTab(2);

    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    if (!warning.isEmpty())
        AnswerMessageBox(QMessageBox::Ok, &text, &icon);
    Press(options->cmdMoreInfo(index), Qt::Key_Space);
    QCOMPARE(opener.Opened(), QStringList{address});
    QCOMPARE(text, warning);
    if (!warning.isEmpty())
        QCOMPARE(icon, QMessageBox::Warning);
    QVERIFY(options->isVisible()); // the dialog stays open either way
    QVERIFY(!options->cmdApply()->isEnabled());
}

void tst_frmOptions::open_documents_take_the_settings_at_once()
{
    frmPad *java = ShowUntitledDocument(DocumentEnvironment::Java);
    SetMarked(java->Buffer(), QStringLiteral("x\n|"));
    QVERIFY(!java->Menus().Menu(QStringLiteral("mnuServlet"))->menuAction()->isVisible());

    bool opened = false;
    WhenModal<frmOptions>([&](frmOptions *options) {
        opened = true;
        Press(options->optBraceFormat(1), Qt::Key_Space);
        Press(options->optIndent(1), Qt::Key_Space);
        QTest::keyClick(options->sldSpaces(), Qt::Key_Right);
        QTest::keyClick(options->sldSpaces(), Qt::Key_Right);
        options->TabStrip()->setCurrentIndex(2);
        Press(options->chkServlet(), Qt::Key_Space);
        options->TabStrip()->setCurrentIndex(3);
        Retype(options->txtRefreshDelay(), QStringLiteral("300"));
        QTest::keyClick(options->txtRefreshDelay(), Qt::Key_Return);
    });
    java->Menus().Action(QStringLiteral("mnuToolsOptions"))->trigger();
    QVERIFY(opened);

    QVERIFY(java->Menus().Menu(QStringLiteral("mnuServlet"))->menuAction()->isVisible());
    QCOMPARE(java->tmrUpdate().interval(), 300);
    java->activateWindow();
    QTRY_VERIFY(fixture->window.isActiveWindow());
    java->Text1()->setFocus();
    QTest::keyClick(java->Text1(), Qt::Key_T, Qt::ControlModifier); // the try-catch template
    QCOMPARE(Lines(java->Buffer().Text()),
             QStringLiteral("x\ntry\n{\n    //code\n}\ncatch(Exception e)\n{\n    e.printStackTrace();\n}"));
    java->Buffer().SetSelStart(java->Buffer().Length());
    QTest::keyClick(java->Text1(), Qt::Key_Return);
    QTest::keyClick(java->Text1(), Qt::Key_Tab);
    QVERIFY(java->Buffer().Text().endsWith(QStringLiteral("}\r\n    ")));
}

void tst_frmOptions::tools_options_of_the_main_window_opens_it_modally()
{
    QAction *item = fixture->window.Menus().Action(QStringLiteral("mnuToolsOptions"));
    QVERIFY(item);
    bool modal = false;
    WhenModal<frmOptions>([&](frmOptions *options) {
        modal = options->isModal();
        QTest::keyClick(options, Qt::Key_Escape);
    });
    item->trigger();
    QVERIFY(modal);
    QVERIFY(!QFile::exists(fixture->environment.SettingsPath()));
}

QTEST_MAIN(tst_frmOptions)
#include "tst_frmOptions.moc"
