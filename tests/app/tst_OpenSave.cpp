#include "frame/Application.h"
#include "settings/RecentFiles.h"
#include "settings/SettingsStore.h"
#include "frame/modAction.h"
#include "document/EditBuffer.h"
#include "support/DocumentWindows.h"
#include "support/ModalAnswer.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

namespace {

void SetDefaultWebExtension(const QString &extension)
{
    SettingsStore::Program().SaveSetting(QStringLiteral("Web"), QStringLiteral("DefaultExt"), extension);
}

void CancelFileDialog(QString *proposed = nullptr)
{
    WhenModal<QFileDialog>([proposed](QFileDialog *dialog) {
        if (proposed)
            *proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->reject();
    });
}

// Whether file is open on the file at path (opened by descriptor, it has no name of its own).
bool HoldsFile(const QFile &file, const QString &path)
{
    struct stat held {};
    struct stat named {};
    return file.isOpen() && ::fstat(file.handle(), &held) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0
        && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

QStringList Captions(const QList<QAction *> &items)
{
    QStringList captions;
    for (QAction *item : items.mid(1)) {
        if (item->isVisible())
            captions.append(item->text());
    }
    return captions;
}

} // namespace

// Opening, saving and printing through the real windows and dialogs, on real files.
class tst_OpenSave : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;

    TestEnvironment &Files() { return fixture->environment; }
    frmMain &Main() { return fixture->window; }

private Q_SLOTS:
    void init();
    void cleanup();
    void open_dialog_chooses_the_environment_data();
    void open_dialog_chooses_the_environment();
    void edit_and_save_keeps_the_file_format_data();
    void edit_and_save_keeps_the_file_format();
    void open_path_only_activates_its_document();
    void unopenable_paths_data();
    void unopenable_paths();
    void size_limit_counts_bytes_on_disk_data();
    void size_limit_counts_bytes_on_disk();
    void save_as_onto_a_new_name();
    void save_as_onto_an_existing_file_data();
    void save_as_onto_an_existing_file();
    void save_as_onto_a_file_open_elsewhere();
    void proposed_names_data();
    void proposed_names();
    void typed_name_gets_the_environment_extension_data();
    void typed_name_gets_the_environment_extension();
    void save_prompt_answers_data();
    void save_prompt_answers();
    void recent_list_in_settings_and_menus();
    void recent_item_of_a_vanished_file();
    void printing_to_pdf();
    void printer_failure_is_reported();
    void main_title_follows_the_active_document();
    void dialogs_start_in_the_last_folder();
    void document_holds_its_file_open();
    void shutdown_stops_when_a_save_does_not_go_through();
    void shortcut_saves_the_active_document_only();
    void closing_deletes_only_our_preview_file_data();
    void closing_deletes_only_our_preview_file();
};

void tst_OpenSave::init()
{
    fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(QTest::qWaitForWindowExposed(&Main()));
}

void tst_OpenSave::cleanup()
{
    fixture.reset();
}

void tst_OpenSave::open_dialog_chooses_the_environment_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("defaultExtension");
    QTest::addColumn<DocumentEnvironment>("environment");
    QTest::newRow("upper_case_java_is_text") << "Test.JAVA" << "" << DocumentEnvironment::Text;
    QTest::newRow("java_source") << "Test.java" << "" << DocumentEnvironment::Java;
    QTest::newRow("htm_page") << "index.htm" << "" << DocumentEnvironment::Web;
    QTest::newRow("html_page") << "index.html" << "" << DocumentEnvironment::Web;
    QTest::newRow("jsp_page") << "login.jsp" << "" << DocumentEnvironment::Web;
    QTest::newRow("asp_page") << "login.asp" << "" << DocumentEnvironment::Web;
    QTest::newRow("configured_web_extension") << "page.shtml" << ".shtml" << DocumentEnvironment::Web;
    QTest::newRow("unconfigured_extension_is_text") << "page.shtml" << "" << DocumentEnvironment::Text;
    QTest::newRow("plain_text") << "notes.txt" << "" << DocumentEnvironment::Text;
}

void tst_OpenSave::open_dialog_chooses_the_environment()
{
    QFETCH(QString, name);
    QFETCH(QString, defaultExtension);
    QFETCH(DocumentEnvironment, environment);
    if (!defaultExtension.isEmpty())
        SetDefaultWebExtension(defaultExtension);
    const QString path = Files().WriteFile(name, "one\ntwo\n\n");

    ChooseFile(path);
    Main().Menus().Action("mnuFileOpen")->trigger(); // the toolbar's Open
    frmPad *document = ActiveDocument();
    QVERIFY(document);
    QCOMPARE(document->Caption(), path);
    QCOMPARE(document->Environment(), environment);
    QCOMPARE(document->Buffer().Text(), QStringLiteral("one\r\ntwo\r\n")); // one final break stripped
    QVERIFY(!document->Modified());
    QVERIFY(document->SubWindow()->isMaximized());
    QCOMPARE(RecentFileEntries().value(0), path);
}

void tst_OpenSave::edit_and_save_keeps_the_file_format_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("lf_file") << QByteArray("one\ntwo\n") << QByteArray("one\ntwo\nadded\n");
    QTest::newRow("crlf_file") << QByteArray("one\r\ntwo\r\n") << QByteArray("one\r\ntwo\r\nadded\r\n");
    QTest::newRow("lone_lf_at_the_end_kept_as_a_line") << QByteArray("one\ntwo\n\n") << QByteArray("one\ntwo\n\nadded\n");
    QTest::newRow("latin1_file_stays_latin1") << QByteArray("caf\xe9\n") << QByteArray("caf\xe9\nadded\n");
    QTest::newRow("no_line_break") << QByteArray("one") << QByteArray("one\nadded\n");
}

void tst_OpenSave::edit_and_save_keeps_the_file_format()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);
    const QString path = Files().WriteFile(QStringLiteral("file.txt"), bytes);
    frmPad *document = OpenFile(path);
    QVERIFY(document);
    const QString other = Files().WriteFile(QStringLiteral("other.txt"), "x");
    QVERIFY(OpenFile(other));
    Main().Workspace()->setActiveSubWindow(document->SubWindow());

    document->Buffer().SetSelStart(document->Buffer().Length());
    document->Buffer().ReplaceSelection(QStringLiteral("\r\nadded"));
    QVERIFY(document->Modified());
    QVERIFY(document->Buffer().CanUndo());
    document->Menus().Action("mnuFileSave")->trigger();
    QCOMPARE(Files().ReadFile(path), saved);
    QVERIFY(!document->Modified());
    QVERIFY(!document->Buffer().CanUndo());
    QCOMPARE(document->Caption(), path);
    QCOMPARE(RecentFileEntries(), QStringList({path, other}));
}

void tst_OpenSave::open_path_only_activates_its_document()
{
    const QString path = Files().WriteFile(QStringLiteral("a.java"), "class A {}\n");
    frmPad *first = OpenFile(path);
    first->Buffer().ReplaceSelection(QStringLiteral("edited "));
    QVERIFY(OpenFile(Files().WriteFile(QStringLiteral("b.txt"), "b\n")));
    const int before = first->ID();

    ChooseFile(path);
    first->Menus().Action("mnuFileOpen")->trigger();
    QCOMPARE(Application::Current().Documents().All().size(), 2);
    QCOMPARE(ActiveDocument(), first);
    QCOMPARE(first->ID(), before);
    QCOMPARE(first->Buffer().Text(), QStringLiteral("edited class A {}")); // not reloaded
    QVERIFY(first->Modified());

    // Letter case makes another file here.
    const QString upper = Files().WriteFile(QStringLiteral("A.java"), "class B {}\n");
    QVERIFY(OpenFile(upper) != first);
    QCOMPARE(Application::Current().Documents().All().size(), 3);
}

void tst_OpenSave::unopenable_paths_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing_file") << "missing";
    QTest::newRow("directory") << "directory";
    QTest::newRow("fifo_never_waits") << "fifo";
    QTest::newRow("empty_name") << "empty";
}

void tst_OpenSave::unopenable_paths()
{
    QFETCH(QString, kind);
    QString path = Files().Folder() + kind;
    if (kind == u"directory")
        QVERIFY(QDir().mkpath(path));
    else if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"empty")
        path.clear();
    const QString kept = Files().WriteFile(QStringLiteral("kept.txt"), "k\n");
    RecordRecentFile(kept);
    RecordRecentFile(path);
    RecordRecentFile(Files().Folder() + QStringLiteral("newest.txt"));

    QString message;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AnswerMessageBox(QMessageBox::Ok, &message, &icon);
    QElapsedTimer clock;
    clock.start();
    OpenDocumentFile(path);
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(message, QStringLiteral("Error opening file: ") + path);
    QCOMPARE(icon, QMessageBox::Warning);
    QVERIFY(Application::Current().Documents().IsEmpty());
    QCOMPARE(RecentFileEntries(), QStringList({Files().Folder() + QStringLiteral("newest.txt"), kept}));
    QCOMPARE(Captions(Main().Menus().RecentItems()),
             QStringList({QStringLiteral("&1 ") + Files().Folder() + QStringLiteral("newest.txt"), QStringLiteral("&2 ") + kept}));
}

void tst_OpenSave::size_limit_counts_bytes_on_disk_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QByteArray>("largest");
    QTest::addColumn<int>("length");
    // 16000 two-byte characters are 32000 bytes on disk.
    QTest::newRow("default_limit") << QString() << QString(16000, QChar(0xe9)).toUtf8() << 16000;
    QTest::newRow("raised_limit") << "40000" << QByteArray(40000, 'x') << 40000;
}

void tst_OpenSave::size_limit_counts_bytes_on_disk()
{
    QFETCH(QString, stored);
    QFETCH(QByteArray, largest);
    QFETCH(int, length);
    if (!stored.isEmpty())
        QVERIFY(SettingsStore::Program().SaveSetting(QStringLiteral("Editor"), QStringLiteral("MaxFileBytes"), stored));
    const QString largestPath = Files().WriteFile(QStringLiteral("largest.txt"), largest);
    frmPad *document = OpenFile(largestPath);
    QVERIFY(document);
    QCOMPARE(document->Buffer().Length(), length);

    // One byte more is refused, with the same message whatever the limit.
    const QString tooLarge = Files().WriteFile(QStringLiteral("too large.txt"), QByteArray(largest.size() + 1, 'x'));
    QString message;
    AnswerMessageBox(QMessageBox::Ok, &message);
    OpenDocumentFile(tooLarge);
    QCOMPARE(message, QStringLiteral("The file is too large to open."));
    QCOMPARE(Application::Current().Documents().All().size(), 1);
    QCOMPARE(RecentFileEntries(), QStringList{largestPath});
}

void tst_OpenSave::save_as_onto_a_new_name()
{
    frmPad *document = ShowUntitledDocument(DocumentEnvironment::Java);
    document->Buffer().ReplaceSelection(QStringLiteral("public class Hello {\r\n}"));
    const QString path = Files().Folder() + QStringLiteral("src/Hello.java");
    QVERIFY(QDir().mkpath(Files().Folder() + QStringLiteral("src")));

    ChooseFile(path);
    Main().Menus().Action("mnuFileSaveAs")->trigger(); // the toolbar's Save As
    QCOMPARE(Files().ReadFile(path), QByteArray("public class Hello {\n}\n"));
    QCOMPARE(document->Caption(), path);
    QVERIFY(document->HasFile());
    QVERIFY(!document->Modified());
    QVERIFY(!document->Buffer().CanUndo());
    QCOMPARE(document->Environment(), DocumentEnvironment::Java);
    QCOMPARE(RecentFileEntries(), QStringList{path});
    QCOMPARE(Captions(document->Menus().RecentItems()), QStringList{QStringLiteral("&1 ") + path});

    // Saving again under its own name asks nothing.
    document->Buffer().ReplaceSelection(QStringLiteral(" "));
    QString proposed;
    ChooseFile(path, &proposed);
    document->Menus().Action("mnuFileSaveAs")->trigger();
    QCOMPARE(proposed, QStringLiteral("Hello.java"));
    QVERIFY(!document->Modified());
    QCOMPARE(Files().ReadFile(path), QByteArray("public class Hello {\n} \n"));
}

void tst_OpenSave::save_as_onto_an_existing_file_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("yes_replaces") << int(QMessageBox::Yes) << true;
    QTest::newRow("cancel_keeps_the_file") << int(QMessageBox::Cancel) << false;
    QTest::newRow("no_asks_for_another_name") << int(QMessageBox::No) << false;
}

void tst_OpenSave::save_as_onto_an_existing_file()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    const QString path = Files().WriteFile(QStringLiteral("existing.txt"), "old\n");
    frmPad *document = ShowUntitledDocument();
    document->Buffer().ReplaceSelection(QStringLiteral("new"));

    QString question;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString proposedAgain;
    WhenModal<QFileDialog>([&](QFileDialog *dialog) {
        AnswerMessageBox(QMessageBox::StandardButton(answer), &question, &icon);
        // After No the dialog comes back with the same proposal; cancel it there.
        if (answer == QMessageBox::No)
            CancelFileDialog(&proposedAgain);
        ChooseInFileDialog(dialog, path);
    });
    const bool saved = document->SaveAs();
    QCOMPARE(question, QStringLiteral("The file [") + path + QStringLiteral("] already exists.\nDo you want to replace it?"));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(saved, replaced);
    QCOMPARE(Files().ReadFile(path), replaced ? QByteArray("new\n") : QByteArray("old\n"));
    QCOMPARE(document->HasFile(), replaced);
    QCOMPARE(document->Modified(), !replaced);
    QCOMPARE(proposedAgain, answer == QMessageBox::No ? QStringLiteral("untitled.txt") : QString());
}

void tst_OpenSave::save_as_onto_a_file_open_elsewhere()
{
    const QString path = Files().WriteFile(QStringLiteral("open.txt"), "open\n");
    frmPad *owner = OpenFile(path);
    QVERIFY(owner);
    frmPad *document = ShowUntitledDocument();
    document->Buffer().ReplaceSelection(QStringLiteral("other"));

    QString warning;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ChooseFile(path);
    WhenModal<QMessageBox>([&](QMessageBox *question) {
        AnswerMessageBox(QMessageBox::Ok, &warning, &icon);
        question->button(QMessageBox::Yes)->click();
    });
    QVERIFY(!document->SaveAs());
    QCOMPARE(warning, QStringLiteral("The file you want to replace is currently open.\nPlease close the file and try again."));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(Files().ReadFile(path), QByteArray("open\n"));
    QVERIFY(!document->HasFile());
    QVERIFY(document->Modified());
    QCOMPARE(owner->Buffer().Text(), QStringLiteral("open"));
}

void tst_OpenSave::proposed_names_data()
{
    QTest::addColumn<DocumentEnvironment>("environment");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("defaultExtension");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("text_document") << DocumentEnvironment::Text << "public class Hello " << "" << "untitled.txt";
    QTest::newRow("java_class_name") << DocumentEnvironment::Java << "public class Hello " << "" << "Hello.java";
    QTest::newRow("java_without_a_class") << DocumentEnvironment::Java << "int x;" << "" << "untitled.java";
    QTest::newRow("web_default_extension") << DocumentEnvironment::Web << "<p>" << "" << "untitled.htm";
    QTest::newRow("web_configured_extension") << DocumentEnvironment::Web << "<p>" << ".html" << "untitled.html";
}

void tst_OpenSave::proposed_names()
{
    QFETCH(DocumentEnvironment, environment);
    QFETCH(QString, text);
    QFETCH(QString, defaultExtension);
    QFETCH(QString, proposed);
    if (!defaultExtension.isEmpty())
        SetDefaultWebExtension(defaultExtension);
    frmPad *document = ShowUntitledDocument(environment);
    document->Buffer().ReplaceSelection(text);
    QString shown;
    CancelFileDialog(&shown);
    QVERIFY(!document->SaveAs());
    QCOMPARE(shown, proposed);
    QVERIFY(document->Modified());
    QVERIFY(!document->HasFile());
}

void tst_OpenSave::typed_name_gets_the_environment_extension_data()
{
    QTest::addColumn<DocumentEnvironment>("environment");
    QTest::addColumn<QString>("defaultExtension");
    QTest::addColumn<QString>("saved");
    QTest::newRow("text") << DocumentEnvironment::Text << "" << "notes.txt";
    QTest::newRow("java") << DocumentEnvironment::Java << "" << "notes.java";
    QTest::newRow("web_default") << DocumentEnvironment::Web << "" << "notes.htm";
    QTest::newRow("web_configured") << DocumentEnvironment::Web << ".shtml" << "notes.shtml";
}

void tst_OpenSave::typed_name_gets_the_environment_extension()
{
    QFETCH(DocumentEnvironment, environment);
    QFETCH(QString, defaultExtension);
    QFETCH(QString, saved);
    if (!defaultExtension.isEmpty())
        SetDefaultWebExtension(defaultExtension);
    frmPad *document = ShowUntitledDocument(environment);
    document->Buffer().ReplaceSelection(QStringLiteral("x"));
    ChooseFile(Files().Folder() + QStringLiteral("notes"));
    QVERIFY(document->SaveAs());
    QCOMPARE(document->Caption(), Files().Folder() + saved);
    QCOMPARE(Files().ReadFile(Files().Folder() + saved), QByteArray("x\n"));
}

void tst_OpenSave::save_prompt_answers_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::newRow("no_discards_the_changes") << "file" << int(QMessageBox::No) << true << QByteArray("old\n");
    QTest::newRow("cancel_keeps_the_document") << "file" << int(QMessageBox::Cancel) << false << QByteArray("old\n");
    QTest::newRow("yes_saves_and_closes") << "file" << int(QMessageBox::Yes) << true << QByteArray("old changed\n");
    QTest::newRow("yes_then_cancelled_save_as_keeps_it_open") << "untitled" << int(QMessageBox::Yes) << false << QByteArray();
    QTest::newRow("yes_then_failed_write_keeps_it_open") << "folder removed" << int(QMessageBox::Yes) << false << QByteArray();
}

void tst_OpenSave::save_prompt_answers()
{
    QFETCH(QString, situation);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(QByteArray, onDisk);
    const QString folder = Files().Folder() + QStringLiteral("work/");
    QVERIFY(QDir().mkpath(folder));
    const QString path = Files().WriteFile(QStringLiteral("work/doc.txt"), "old\n");
    frmPad *document = situation == u"untitled" ? ShowUntitledDocument() : OpenFile(path);
    QVERIFY(document);
    document->Buffer().SetSelStart(document->Buffer().Length());
    document->Buffer().ReplaceSelection(QStringLiteral(" changed"));
    const QString text = document->Buffer().Text();
    const QString caption = document->Caption();
    if (situation == u"folder removed")
        QVERIFY(QDir(folder).removeRecursively());

    QString prompt;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString error;
    WhenModal<QMessageBox>([&](QMessageBox *box) {
        prompt = box->text();
        icon = box->icon();
        if (situation == u"untitled")
            CancelFileDialog();
        if (situation == u"folder removed")
            AnswerMessageBox(QMessageBox::Ok, &error);
        box->button(QMessageBox::StandardButton(answer))->click();
    });
    document->Menus().Action("mnuFileClose")->trigger();
    QCOMPARE(prompt, QStringLiteral("The text in [") + caption + QStringLiteral("] has changed.\nDo you want to save the changes?"));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(Application::Current().Documents().IsEmpty(), closed);
    if (situation != u"untitled")
        QCOMPARE(Files().ReadFile(path), onDisk);
    if (situation == u"folder removed")
        QVERIFY2(error.startsWith(QStringLiteral("Error #")), qPrintable(error));
    if (!closed) {
        QCOMPARE(Application::Current().Documents().All(), QList<frmPad *>{document});
        QCOMPARE(ActiveDocument(), document);
        QCOMPARE(Main().menuBar()->actions().value(0), document->Menus().Menu("mnuFile")->menuAction());
        QCOMPARE(document->Buffer().Text(), text);
        QCOMPARE(document->Caption(), caption);
        QVERIFY(document->Modified());
    }
}

void tst_OpenSave::recent_list_in_settings_and_menus()
{
    const QString a = Files().WriteFile(QStringLiteral("a.txt"), "a\n");
    const QString b = Files().WriteFile(QStringLiteral("b.txt"), "b\n");
    frmPad *first = OpenFile(a);
    frmPad *second = OpenFile(b);
    QVERIFY(first && second);
    QTRY_VERIFY(Files().SettingsText().contains(QStringLiteral("[Recent Files]\nRecentFile1=") + b
                                                + QStringLiteral("\nRecentFile2=") + a + QLatin1Char('\n')));

    AnswerMessageBox(QMessageBox::Ok);
    OpenDocumentFile(Files().Folder() + QStringLiteral("gone.txt"));
    QCOMPARE(RecentFileEntries(), QStringList({b, a}));

    frmPad *untitled = ShowUntitledDocument();
    untitled->Buffer().ReplaceSelection(QStringLiteral("c"));
    const QString c = Files().Folder() + QStringLiteral("c.txt");
    ChooseFile(c);
    QVERIFY(untitled->Save());
    QCOMPARE(RecentFileEntries(), QStringList({c, b, a}));
    const QStringList captions({QStringLiteral("&1 ") + c, QStringLiteral("&2 ") + b, QStringLiteral("&3 ") + a});
    QCOMPARE(Captions(Main().Menus().RecentItems()), captions);
    for (frmPad *document : Application::Current().Documents().All()) {
        QCOMPARE(Captions(document->Menus().RecentItems()), captions);
        QVERIFY(document->Menus().Action("mnuRecentFile(0)")->isVisible());
    }
}

void tst_OpenSave::recent_item_of_a_vanished_file()
{
    QStringList paths;
    for (const char *name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        paths.append(Files().WriteFile(QString::fromLatin1(name), "x\n"));
    for (auto path = paths.crbegin(); path != paths.crend(); ++path)
        RecordRecentFile(*path);
    RebuildRecentMenus();
    QVERIFY(QFile::remove(paths.at(1)));

    QString message;
    AnswerMessageBox(QMessageBox::Ok, &message);
    Main().Menus().Action("mnuRecentFile(2)")->trigger();
    QCOMPARE(message, QStringLiteral("Error opening file: ") + paths.at(1));
    QCOMPARE(RecentFileEntries(), QStringList({paths.at(0), paths.at(2), paths.at(3)}));
    QCOMPARE(Captions(Main().Menus().RecentItems()).size(), 3);

    // An item that still works opens its file from a document's menu too.
    frmPad *document = OpenFile(paths.at(3));
    document->Menus().Action("mnuRecentFile(3)")->trigger(); // "&3 " + c.txt after d.txt moved up
    QCOMPARE(ActiveDocument()->Caption(), paths.at(2));
    QCOMPARE(RecentFileEntries().value(0), paths.at(2));
}

void tst_OpenSave::printing_to_pdf()
{
    frmPad *document = ShowUntitledDocument();
    const QString pdf = Files().Folder() + QStringLiteral("out.pdf");
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);

    QString message;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AnswerMessageBox(QMessageBox::Ok, &message, &icon);
    document->PrintTo(&printer);
    QCOMPARE(message, QStringLiteral("Printing aborted - The document has no contents."));
    QCOMPARE(icon, QMessageBox::Warning);
    QVERIFY(!QFileInfo::exists(pdf));

    document->Buffer().ReplaceSelection(QStringLiteral("line one\r\nline two"));
    document->PrintTo(&printer);
    QVERIFY(Files().ReadFile(pdf).startsWith("%PDF"));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void tst_OpenSave::printer_failure_is_reported()
{
    frmPad *document = ShowUntitledDocument();
    document->Buffer().ReplaceSelection(QStringLiteral("text"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Files().Folder() + QStringLiteral("no such folder/out.pdf"));
    QString message;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AnswerMessageBox(QMessageBox::Ok, &message, &icon);
    document->PrintTo(&printer);
    QCOMPARE(message, QStringLiteral("Error printing document!\nMake sure that the printer is switched on and is connected "
                                     "properly to your computer."));
    QCOMPARE(icon, QMessageBox::Critical);
}

void tst_OpenSave::main_title_follows_the_active_document()
{
    const QString path = Files().WriteFile(QStringLiteral("a.txt"), "a\n");
    frmPad *document = OpenFile(path);
    QTRY_COMPARE(Main().windowTitle(), QStringLiteral("Korvel - [") + path + QLatin1Char(']'));
    const QString renamed = Files().Folder() + QStringLiteral("b.txt");
    ChooseFile(renamed);
    QVERIFY(document->SaveAs());
    QTRY_COMPARE(Main().windowTitle(), QStringLiteral("Korvel - [") + renamed + QLatin1Char(']'));
    document->Menus().Action("mnuFileClose")->trigger();
    QTRY_COMPARE(Main().windowTitle(), QStringLiteral("Korvel"));
}

void tst_OpenSave::dialogs_start_in_the_last_folder()
{
    QVERIFY(QDir().mkpath(Files().Folder() + QStringLiteral("opened")));
    QVERIFY(QDir().mkpath(Files().Folder() + QStringLiteral("saved")));
    const QString path = Files().WriteFile(QStringLiteral("opened/a.txt"), "a\n");
    frmPad *opened = OpenFile(path);
    QVERIFY(opened);

    QString folder;
    QString name;
    const auto look = [&](QFileDialog *dialog) {
        folder = dialog->directory().absolutePath() + QLatin1Char('/');
        name = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->reject();
    };
    WhenModal<QFileDialog>(look);
    opened->Menus().Action("mnuFileSaveAs")->trigger();
    QCOMPARE(folder, Files().Folder() + QStringLiteral("opened/"));
    QCOMPARE(name, QStringLiteral("a.txt"));
    WhenModal<QFileDialog>(look);
    opened->Menus().Action("mnuFileOpen")->trigger();
    QCOMPARE(folder, Files().Folder() + QStringLiteral("opened/"));
    QCOMPARE(name, QString()); // the name is cleared

    frmPad *untitled = ShowUntitledDocument();
    ChooseFile(Files().Folder() + QStringLiteral("saved/b.txt"));
    QVERIFY(untitled->Save());
    WhenModal<QFileDialog>(look);
    untitled->Menus().Action("mnuFileOpen")->trigger();
    QCOMPARE(folder, Files().Folder() + QStringLiteral("saved/"));
}

void tst_OpenSave::document_holds_its_file_open()
{
    const QString path = Files().WriteFile(QStringLiteral("held.txt"), "held\n");
    frmPad *document = OpenFile(path);
    QVERIFY(HoldsFile(document->FileNumber(), path));
    QVERIFY(!document->Buffer().CanUndo()); // loading is not an edit
    const QString renamed = Files().Folder() + QStringLiteral("renamed.txt");
    ChooseFile(renamed);
    QVERIFY(document->SaveAs());
    QVERIFY(HoldsFile(document->FileNumber(), renamed));
    QCOMPARE(Files().ReadFile(path), QByteArray("held\n"));
}

void tst_OpenSave::shutdown_stops_when_a_save_does_not_go_through()
{
    frmPad *document = ShowUntitledDocument();
    document->Buffer().ReplaceSelection(QStringLiteral("unsaved"));
    WhenModal<QMessageBox>([](QMessageBox *box) {
        CancelFileDialog();
        box->button(QMessageBox::Yes)->click();
    });
    QVERIFY(!Main().close());
    QCOMPARE(Application::Current().Documents().All(), QList<frmPad *>{document});
    QCOMPARE(document->Buffer().Text(), QStringLiteral("unsaved"));
    QVERIFY(document->Modified());
}

void tst_OpenSave::shortcut_saves_the_active_document_only()
{
    const QString first = Files().WriteFile(QStringLiteral("first.txt"), "first\n");
    const QString second = Files().WriteFile(QStringLiteral("second.txt"), "second\n");
    frmPad *one = OpenFile(first);
    frmPad *two = OpenFile(second);
    for (frmPad *document : {one, two})
        document->Buffer().ReplaceSelection(QStringLiteral("+"));
    Main().Workspace()->setActiveSubWindow(one->SubWindow());
    QTRY_VERIFY(one->Text1()->hasFocus());
    QTest::keyClick(one->Text1(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(Files().ReadFile(first), QByteArray("+first\n"));
    QCOMPARE(Files().ReadFile(second), QByteArray("second\n"));
    QVERIFY(!one->Modified());
    QVERIFY(two->Modified());
}

void tst_OpenSave::closing_deletes_only_our_preview_file_data()
{
    QTest::addColumn<QByteArray>("preview");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("ours_goes") << QByteArray("<!--Temporary File [x]-->\n<p>") << true;
    QTest::newRow("ours_after_an_html_line_goes") << QByteArray("<html>\n<!--Temporary File [x]-->") << true;
    QTest::newRow("users_own_file_stays") << QByteArray("<p>my page</p>\n") << false;
    QTest::newRow("fifo_stays_and_never_waits") << QByteArray("fifo") << false;
}

void tst_OpenSave::closing_deletes_only_our_preview_file()
{
    QFETCH(QByteArray, preview);
    QFETCH(bool, deleted);
    const QString path = Files().WriteFile(QStringLiteral("index.html"), "<p>\n");
    QString temporary = Files().Folder() + QStringLiteral("index.tmp.html");
    if (preview == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(temporary).constData(), 0600), 0);
    else
        Files().WriteFile(QStringLiteral("index.tmp.html"), preview);
    frmPad *document = OpenFile(path);
    QVERIFY(document);
    document->Menus().Action("mnuFileClose")->trigger();
    QVERIFY(Application::Current().Documents().IsEmpty());
    QCOMPARE(QFileInfo::exists(temporary), !deleted);
    if (!deleted && preview != "fifo")
        QCOMPARE(Files().ReadFile(temporary), preview);
    QCOMPARE(Files().ReadFile(path), QByteArray("<p>\n"));
}

QTEST_MAIN(tst_OpenSave)
#include "tst_OpenSave.moc"
