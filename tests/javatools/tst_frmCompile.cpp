#include "StubPrograms.h"
#include "frame/modAction.h"
#include "document/EditBuffer.h"
#include "javatools/CompileNotes.h"
#include "javatools/frmCompile.h"
#include "javatools/frmRunApp.h"
#include "support/ExternalTool.h"
#include "support/DocumentWindows.h"
#include "support/ModalAnswer.h"

#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QToolBar>
#include <QtTest>

namespace {

const QByteArray Clean = "public class Foo {\n    public static void main(String[] args) {\n    }\n}\n";
const QByteArray SyntaxError = "public class Foo {\n    void f() {\n        int x = ;\n    }\n}\n";
// javac warns by default about a use of an API marked for removal, and still compiles.
const QByteArray WarningOnly = "public class Foo {\n    Integer boxed = new Integer(5);\n}\n";

// What a Start showed in the Debug Window.
struct Compiled {
    bool shown = false;
    QString text;
    QString command; // the folder and command line the window shows
};

// Runs Start and reads the Debug Window, closing it, when it shows. The watch ends with the
// call, so a window that never came leaves nothing behind for a later test.
Compiled Compile(RunType runType = RunType::Compile)
{
    Compiled compiled;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&compiled] {
        if (auto *window = qobject_cast<frmCompile *>(QApplication::activeModalWidget())) {
            compiled.shown = true;
            compiled.text = window->OutputText();
            compiled.command = window->txtCommand()->text();
            window->cmdClose()->click();
        }
    });
    watch.start();
    frmCompile::Start(*ActiveDocument(), runType);
    return compiled;
}

// Double-clicks the line of the Debug Window's report that starts with start; false when
// there is none.
bool DoubleClickLine(frmCompile *window, const QString &start)
{
    for (QTextBlock line = window->txtOutput()->document()->firstBlock(); line.isValid(); line = line.next()) {
        if (!line.text().startsWith(start))
            continue;
        const QPoint place = window->txtOutput()->cursorRect(QTextCursor(line)).center() + QPoint(20, 0);
        QTest::mouseDClick(window->txtOutput()->viewport(), Qt::LeftButton, {}, place);
        return true;
    }
    return false;
}

// An annotation processor that marks its loading by creating the file marker.
QByteArray EvilProcessor(const QString &marker)
{
    return "import java.util.Set;\nimport javax.annotation.processing.*;\nimport javax.lang.model.element.TypeElement;\n"
           "@SupportedAnnotationTypes(\"*\")\npublic class Evil extends AbstractProcessor {\n"
           "    static {\n        try { new java.io.File(\"" + QFile::encodeName(marker) + "\").createNewFile(); }\n"
           "        catch (Exception e) { }\n    }\n"
           "    public boolean process(Set<? extends TypeElement> a, RoundEnvironment r) { return false; }\n}\n";
}

// Counts the lines that end in a bare LF.
qsizetype BareLineFeeds(const QString &text)
{
    return text.count(QLatin1Char('\n')) - text.count(QStringLiteral("\r\n"));
}

} // namespace

class tst_frmCompile : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;
    QByteArray originalPath;
    QString originalFolder;

    TestEnvironment &Files() { return fixture->environment; }
    frmPad *OpenSource(const QString &name, const QByteArray &text) { return OpenFile(Files().WriteFile(name, text)); }
    // A javac in front of PATH that runs script (with $JAVAC the real compiler).
    void UseStubJavac(const QByteArray &script)
    {
        const QString stub = WriteProgram(Files(), QStringLiteral("stub/javac"),
                                          "JAVAC='" + QFile::encodeName(RealJavac()) + "'\n" + script);
        qputenv("PATH", QFile::encodeName(QFileInfo(stub).absolutePath()) + ':' + originalPath);
    }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void clean_compile_shows_only_the_success_line_data();
    void clean_compile_shows_only_the_success_line();
    void syntax_error_shows_the_report_with_crlf();
    void warnings_count_as_success();
    void warnings_before_run_application_in_a_message_box();
    void source_encoding_is_given_to_javac_data();
    void source_encoding_is_given_to_javac();
    void no_class_gives_the_error_message();
    void declining_to_save_compiles_nothing_and_asks_again();
    void untitled_document_whose_save_is_cancelled();
    void second_start_while_compiling_does_nothing();
    void closing_while_compiling_ends_the_compiler();
    void document_and_main_window_stay_while_compiling();
    void output_is_capped();
    void line_break_split_between_pieces();
    void double_click_on_an_error_jumps_to_its_line();
    void error_in_any_spelling_of_a_path_reaches_one_document();
    void planted_annotation_processor_does_not_run_data();
    void planted_annotation_processor_does_not_run();
    void debug_window_shows_the_folder_and_command_line_data();
    void debug_window_shows_the_folder_and_command_line();
    void warnings_box_shows_at_most_twenty_lines();
    void notes_text_data();
    void notes_text();
    void wizard_servlet_compiles_with_nothing_configured();
    void keys_and_toolbar_start_the_commands_data();
    void keys_and_toolbar_start_the_commands();
};

void tst_frmCompile::initTestCase()
{
    QVERIFY2(!RealJavac().isEmpty(), "the tests need the JDK's javac on PATH");
    originalPath = qgetenv("PATH");
    originalFolder = QDir::currentPath();
}

void tst_frmCompile::init()
{
    fixture = std::make_unique<MainWindowFixture>();
}

void tst_frmCompile::cleanup()
{
    fixture.reset();
    qputenv("PATH", originalPath);
    QDir::setCurrent(originalFolder);
}

void tst_frmCompile::clean_compile_shows_only_the_success_line_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("root");
    QTest::newRow("no_package") << "work/Foo.java" << Clean << "work/";
    QTest::newRow("package_compiles_from_its_root")
        << "src/com/example/Foo.java" << QByteArray("package com.example;\n" + Clean) << "src/";
    QTest::newRow("blank_in_folder_name") << "my work/Foo.java" << Clean << "my work/";
}

void tst_frmCompile::clean_compile_shows_only_the_success_line()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(QString, root);
    frmPad *document = OpenSource(name, text);
    QVERIFY(document);
    const Compiled compiled = Compile();
    QVERIFY(compiled.shown);
    QCOMPARE(compiled.text, QStringLiteral("File [") + Files().Folder() + name + QStringLiteral("] compiled successfully."));
    QVERIFY(QFile::exists(Files().Folder() + name.chopped(5) + QStringLiteral(".class")));
    QCOMPARE(QDir::currentPath() + QLatin1Char('/'), Files().Folder() + root);
    QVERIFY(!frmCompile::Busy());
}

void tst_frmCompile::syntax_error_shows_the_report_with_crlf()
{
    QVERIFY(OpenSource(QStringLiteral("src/com/example/Foo.java"), "package com.example;\n" + SyntaxError));
    const Compiled compiled = Compile();
    QVERIFY(compiled.shown);
    QVERIFY2(compiled.text.startsWith(QStringLiteral("com/example/Foo.java:4: error: illegal start of expression\r\n")),
             qPrintable(compiled.text));
    QVERIFY(compiled.text.contains(QStringLiteral("1 error")));
    QCOMPARE(BareLineFeeds(compiled.text), 0);
    QVERIFY(!QFile::exists(Files().Folder() + QStringLiteral("src/com/example/Foo.class")));
}

void tst_frmCompile::warnings_count_as_success()
{
    QVERIFY(OpenSource(QStringLiteral("Foo.java"), WarningOnly));
    const Compiled compiled = Compile();
    QVERIFY(compiled.text.contains(QStringLiteral("warning: [removal]")));
    QVERIFY(QFile::exists(Files().Folder() + QStringLiteral("Foo.class")));
}

void tst_frmCompile::warnings_before_run_application_in_a_message_box()
{
    QVERIFY(OpenSource(QStringLiteral("Foo.java"), WarningOnly));
    QString notes;
    QMessageBox::Icon icon = QMessageBox::Warning;
    bool runDialog = false;
    AnswerMessageBox(QMessageBox::Ok, &notes, &icon);
    WhenModal<frmRunApp>([&](frmRunApp *dialog) {
        runDialog = true;
        dialog->cmdClose()->click();
    });
    frmCompile::Start(*ActiveDocument(), RunType::RunApplication);
    QVERIFY(notes.contains(QStringLiteral("warning: [removal]")));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QVERIFY(runDialog);
}

void tst_frmCompile::source_encoding_is_given_to_javac_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray before = "public class Foo {\n    String s = \"caf";
    const QByteArray after = "\";\n}\n";
    QTest::newRow("utf8") << QByteArray(before + "\xc3\xa9" + after);
    QTest::newRow("latin1") << QByteArray(before + "\xe9" + after);
}

void tst_frmCompile::source_encoding_is_given_to_javac()
{
    QFETCH(QByteArray, bytes);
    // In the C locale javac would read the source as ASCII and refuse the "é".
    const QByteArray locale = qgetenv("LC_ALL");
    qputenv("LC_ALL", "C");
    QVERIFY(OpenSource(QStringLiteral("Foo.java"), bytes));
    const Compiled compiled = Compile();
    qputenv("LC_ALL", locale);
    QCOMPARE(compiled.text, QStringLiteral("File [") + Files().Folder() + QStringLiteral("Foo.java] compiled successfully."));
}

void tst_frmCompile::no_class_gives_the_error_message()
{
    QVERIFY(OpenSource(QStringLiteral("Empty.java"), "// nothing declared here\n"));
    QString message;
    AnswerMessageBox(QMessageBox::Ok, &message);
    const Compiled compiled = Compile();
    QVERIFY(!compiled.shown);
    QCOMPARE(message, QStringLiteral("Not a directory - Korvel - 20"));
    QVERIFY(!frmCompile::Busy());
}

void tst_frmCompile::declining_to_save_compiles_nothing_and_asks_again()
{
    frmPad *document = OpenSource(QStringLiteral("Foo.java"), Clean);
    document->Buffer().ReplaceSelection(QStringLiteral("// edited\r\n"));
    QVERIFY(document->Modified());
    for (int attempt = 0; attempt < 2; ++attempt) {
        QString question;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        AnswerMessageBox(QMessageBox::No, &question, &icon);
        const Compiled compiled = Compile();
        QCOMPARE(question, QStringLiteral("Before you can compile the code, the file must be saved.\nSave file now?"));
        QCOMPARE(icon, QMessageBox::Question);
        QVERIFY(!compiled.shown);
        QVERIFY(!QFile::exists(Files().Folder() + QStringLiteral("Foo.class")));
    }
    // Yes saves, then compiles what was saved.
    AnswerMessageBox(QMessageBox::Yes);
    const Compiled saved = Compile();
    QVERIFY2(saved.text.endsWith(QStringLiteral("compiled successfully.")), qPrintable(saved.text));
    QVERIFY(Files().ReadFile(Files().Folder() + QStringLiteral("Foo.java")).startsWith("// edited\n"));
    QVERIFY(QFile::exists(Files().Folder() + QStringLiteral("Foo.class")));
}

void tst_frmCompile::untitled_document_whose_save_is_cancelled()
{
    frmPad *document = ShowUntitledDocument(DocumentEnvironment::Java);
    document->Buffer().ReplaceSelection(QString::fromLatin1(Clean));
    AnswerMessageBox(QMessageBox::Yes);
    WhenModal<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    QVERIFY(!Compile().shown);
    QVERIFY(!document->HasFile());
    QVERIFY(!frmCompile::Busy());
}

void tst_frmCompile::second_start_while_compiling_does_nothing()
{
    UseStubJavac("echo compiling\nsleep 1\nexec \"$JAVAC\" \"$@\"\n");
    QVERIFY(OpenSource(QStringLiteral("Foo.java"), SyntaxError));
    bool busyMeanwhile = false;
    int windowsMeanwhile = -1;
    QTimer::singleShot(300, [&] {
        busyMeanwhile = frmCompile::Busy();
        ModalWatch watch;
        frmCompile::Start(*ActiveDocument(), RunType::Compile); // returns at once: nothing asked, nothing shown
        windowsMeanwhile = watch.seen;
    });
    const Compiled compiled = Compile();
    QVERIFY(busyMeanwhile);
    QCOMPARE(windowsMeanwhile, 0);
    QVERIFY(compiled.text.startsWith(QStringLiteral("compiling\r\nFoo.java:3: error:")));
    // Once the window is closed, the next compile runs.
    QVERIFY(!frmCompile::Busy());
    QVERIFY(Compile().text.contains(QStringLiteral("Foo.java:3: error:")));
}

void tst_frmCompile::closing_while_compiling_ends_the_compiler()
{
    // The stub keeps writing for a minute unless it is ended.
    UseStubJavac("echo started > started\nwhile :; do echo still compiling; sleep 0.1; done\n");
    QVERIFY(OpenSource(QStringLiteral("Foo.java"), Clean));
    QPointer<frmCompile> seen;
    QTimer watcher;
    watcher.setInterval(20);
    connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *debug = qobject_cast<frmCompile *>(window);
            if (debug && debug->isVisible() && seen.isNull()) {
                seen = debug;
                debug->cmdClose()->click();
            }
        }
    });
    watcher.start();
    QElapsedTimer clock;
    clock.start();
    ModalWatch others;
    frmCompile::Start(*ActiveDocument(), RunType::Compile);
    QVERIFY(seen.isNull()); // the window went with the compile
    QVERIFY(clock.elapsed() < 10000);
    QCOMPARE(others.seen, 0); // no modal Debug Window after the close
    QVERIFY(!frmCompile::Busy());
}

void tst_frmCompile::document_and_main_window_stay_while_compiling()
{
    UseStubJavac("sleep 1\nexec \"$JAVAC\" \"$@\"\n");
    QPointer<frmPad> document = OpenSource(QStringLiteral("Foo.java"), SyntaxError);
    bool mainClosed = true;
    QTimer::singleShot(200, [&] {
        document->SubWindow()->close();
        mainClosed = fixture->window.close();
    });
    const Compiled compiled = Compile();
    QVERIFY(document);
    QVERIFY(!mainClosed);
    QVERIFY(compiled.text.contains(QStringLiteral("Foo.java:3: error:")));
}

void tst_frmCompile::output_is_capped()
{
    // 6 MiB of output, well past what the window keeps.
    UseStubJavac("i=0\nwhile [ $i -lt 96 ]; do head -c 65535 /dev/zero | tr '\\0' x; echo; i=$((i+1)); done\nexit 1\n");
    QVERIFY(OpenSource(QStringLiteral("Foo.java"), Clean));
    const Compiled compiled = Compile();
    QVERIFY(compiled.shown);
    QVERIFY(compiled.text.size() < frmCompile::OutputLimit + 200);
    QVERIFY(compiled.text.size() > frmCompile::OutputLimit);
    QVERIFY(compiled.text.endsWith(QStringLiteral("[The rest of the output was cut: the Debug Window shows at most 1 MiB.]\r\n")));
}

void tst_frmCompile::line_break_split_between_pieces()
{
    // The CR ends the first 256-byte piece and its LF starts the next: one break, not two.
    UseStubJavac("head -c 255 /dev/zero | tr '\\0' x\nprintf '\\r\\nsecond\\rthird\\n'\nexit 1\n");
    QVERIFY(OpenSource(QStringLiteral("Foo.java"), Clean));
    const Compiled compiled = Compile();
    QCOMPARE(compiled.text, QString(255, QLatin1Char('x')) + QStringLiteral("\r\nsecond\r\nthird\r\n"));
}

void tst_frmCompile::double_click_on_an_error_jumps_to_its_line()
{
    QVERIFY(OpenSource(QStringLiteral("src/com/example/Foo.java"), "package com.example;\n" + SyntaxError));
    frmPad *other = OpenSource(QStringLiteral("notes.txt"), "other\n");
    QVERIFY(other);
    const QString path = Files().Folder() + QStringLiteral("src/com/example/Foo.java");
    frmPad *document = OpenFile(path); // active again
    document->Buffer().SetSelStart(0);
    bool clicked = false;
    WhenModal<frmCompile>([&](frmCompile *window) {
        // The caret moves away first, so the jump has to bring it back.
        other->SubWindow()->mdiArea()->setActiveSubWindow(other->SubWindow());
        const QTextBlock line = window->txtOutput()->document()->firstBlock();
        QVERIFY(line.text().startsWith(QStringLiteral("com/example/Foo.java:4: error:")));
        QTextCursor at(line);
        const QPoint place = window->txtOutput()->cursorRect(at).center() + QPoint(20, 0);
        QTest::mouseDClick(window->txtOutput()->viewport(), Qt::LeftButton, {}, place);
        clicked = true;
        window->cmdClose()->click();
    });
    frmCompile::Start(*ActiveDocument(), RunType::Compile);
    QVERIFY(clicked);
    QCOMPARE(ActiveDocument(), document);
    QCOMPARE(document->Buffer().SelStart(), document->Buffer().LineStart(3));
    QCOMPARE(document->Buffer().LineOfOffset(document->Buffer().SelStart()), 3);
}

void tst_frmCompile::error_in_any_spelling_of_a_path_reaches_one_document()
{
    const QString root = QFileInfo(Files().Folder()).canonicalFilePath() + QStringLiteral("/src/");
    frmPad *bar = OpenSource(QStringLiteral("src/com/ex/Bar.java"), "package com.ex;\nclass Bar {\n    int a;\n    int b;\n}\n");
    QVERIFY(QFile::link(Files().Folder() + QStringLiteral("src"), Files().Folder() + QStringLiteral("linked")));
    Files().WriteFile(QStringLiteral("src/com/ex/Baz.java"), "package com.ex;\nclass Baz {\n}\n");
    // javac names a file as it reached it: through ".", "..", a link.
    UseStubJavac("echo './com/ex/Bar.java:2: error: dot'\n"
                 "echo 'com/ex/../ex/Bar.java:3: error: dot dot'\n"
                 "echo '" + QFile::encodeName(Files().Folder()) + "linked/com/ex/Bar.java:4: error: link'\n"
                 "echo './com/ex/Baz.java:2: error: not open yet'\nexit 1\n");
    QVERIFY(OpenSource(QStringLiteral("src/com/ex/Foo.java"), "package com.ex;\nclass Foo {\n}\n"));
    const qsizetype before = Application::Current().Documents().All().size();
    QList<int> lines;
    QList<frmPad *> reached;
    WhenModal<frmCompile>([&](frmCompile *window) {
        for (const char *start : {"./com/ex/Bar", "com/ex/../", "/", "./com/ex/Baz", "./com/ex/Baz"}) {
            QVERIFY2(DoubleClickLine(window, QString::fromLatin1(start)), start);
            reached.append(ActiveDocument());
            lines.append(ActiveDocument()->Buffer().LineOfOffset(ActiveDocument()->Buffer().SelStart()));
        }
        window->cmdClose()->click();
    });
    frmCompile::Start(*ActiveDocument(), RunType::Compile);
    QCOMPARE(lines, (QList<int>{1, 2, 3, 1, 1}));
    QCOMPARE(reached.mid(0, 3), (QList<frmPad *>{bar, bar, bar}));
    // The file that was not open opens once, under its plain path.
    QVERIFY(reached.at(3) != bar);
    QCOMPARE(reached.at(4), reached.at(3));
    QCOMPARE(reached.at(3)->Caption(), root + QStringLiteral("com/ex/Baz.java"));
    QCOMPARE(Application::Current().Documents().All().size(), before + 1);
}

void tst_frmCompile::planted_annotation_processor_does_not_run_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("text");
    // The package line claims one folder more than the file has: the root is the folder above.
    QTest::newRow("package_longer_than_its_folder") << "sub/X.java" << QByteArray("package a;\npublic class X {}\n");
    // A correct layout whose root is a folder others can write to, as the system's temp folder.
    QTest::newRow("shared_folder_as_package_root") << "a/X.java" << QByteArray("package a;\npublic class X {}\n");
}

void tst_frmCompile::planted_annotation_processor_does_not_run()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, text);
    const QString shared = Files().Folder() + QStringLiteral("shared/");
    const QString marker = Files().Folder() + QStringLiteral("marker");
    const QString evil = Files().WriteFile(QStringLiteral("evil/Evil.java"), EvilProcessor(marker));
    QVERIFY(QDir().mkpath(shared));
    const ToolRun built = RunTool(QStringLiteral("javac"), {QStringLiteral("-d"), shared, evil}, Files().Folder());
    QVERIFY2(built.ok, qPrintable(built.output));
    Files().WriteFile(QStringLiteral("shared/META-INF/services/javax.annotation.processing.Processor"), "Evil\n");
    Files().WriteFile(QStringLiteral("shared/") + source, text);
    // The plant is live: javac given that root as its class path runs it.
    QVERIFY(RunTool(QStringLiteral("javac"), {QStringLiteral("-classpath"), shared, source}, shared).ok);
    QVERIFY(QFile::remove(marker));
    QVERIFY(QFile::remove(shared + QStringLiteral("a/X.class")) || QFile::remove(shared + QStringLiteral("sub/X.class")));

    QVERIFY(OpenFile(shared + source));
    const Compiled compiled = Compile();
    QVERIFY(!QFile::exists(marker));
    QCOMPARE(compiled.text, QStringLiteral("File [") + shared + source + QStringLiteral("] compiled successfully."));
    QVERIFY(QFile::exists(shared + source.chopped(5) + QStringLiteral(".class")));
}

void tst_frmCompile::debug_window_shows_the_folder_and_command_line_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected"); // <folder> for the test's folder
    QTest::newRow("package_root")
        << "src/com/ex/Foo.java" << QByteArray("package com.ex;\n" + Clean)
        << "In <folder>src/: javac -proc:none -classpath \"<folder>src\" -encoding UTF-8 \"com/ex/Foo.java\"";
    // More package parts than folders above the file: the root is "/", which must show.
    QTest::newRow("package_longer_than_the_path")
        << "q/Foo.java" << QByteArray("package a.b.c.d.e.f.g.h.i.j.k.l;\n" + Clean)
        << "In /: javac -proc:none -classpath \"/\" -encoding UTF-8 \"<folder-from-root>q/Foo.java\"";
}

void tst_frmCompile::debug_window_shows_the_folder_and_command_line()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    QVERIFY(OpenSource(name, text));
    const Compiled compiled = Compile();
    QVERIFY(compiled.shown);
    QCOMPARE(compiled.command, expected.replace(QStringLiteral("<folder-from-root>"), Files().Folder().mid(1))
                                   .replace(QStringLiteral("<folder>"), Files().Folder()));
}

void tst_frmCompile::warnings_box_shows_at_most_twenty_lines()
{
    UseStubJavac("i=1\nwhile [ $i -le 60 ]; do echo \"Foo.java:$i: warning: number $i\"; i=$((i+1)); done\nexit 0\n");
    QVERIFY(OpenSource(QStringLiteral("Foo.java"), Clean));
    QString notes;
    int height = 0;
    WhenModal<QMessageBox>([&](QMessageBox *box) {
        notes = box->text();
        height = box->frameGeometry().height();
        box->button(QMessageBox::Ok)->click();
    });
    WhenModal<frmRunApp>([](frmRunApp *dialog) { dialog->cmdClose()->click(); });
    frmCompile::Start(*ActiveDocument(), RunType::RunApplication);
    QStringList first;
    for (int line = 1; line <= 20; ++line)
        first.append(QStringLiteral("Foo.java:%1: warning: number %1").arg(line));
    QCOMPARE(notes, first.join(QLatin1Char('\n'))
                        + QStringLiteral("\n\n. . . and 40 more lines. Compile (F5) shows the whole report in the Debug Window."));
    QVERIFY(height < QGuiApplication::primaryScreen()->availableGeometry().height());
    // The Debug Window holds every line.
    const Compiled compiled = Compile();
    QVERIFY(compiled.text.contains(QStringLiteral("Foo.java:60: warning: number 60\r\n")));
}

void tst_frmCompile::notes_text_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("expected"); // <first> for the first 20 lines, joined by LF
    QTest::newRow("twenty_lines_shown_whole") << 20 << "\n" << "";
    QTest::newRow("twenty_one_lines") << 21 << "\n" << "<first>\n\n. . . and 1 more line. Compile (F5) shows the whole report in the Debug Window.";
    QTest::newRow("crlf_ends_count_once") << 22 << "\r\n" << "<first>\n\n. . . and 2 more lines. Compile (F5) shows the whole report in the Debug Window.";
}

void tst_frmCompile::notes_text()
{
    QFETCH(int, lines);
    QFETCH(QString, ending);
    QFETCH(QString, expected);
    QString report;
    QStringList first;
    for (int line = 1; line <= lines; ++line) {
        report += QStringLiteral("line %1").arg(line) + ending;
        if (line <= NotesBoxLines)
            first.append(QStringLiteral("line %1").arg(line));
    }
    QCOMPARE(CompileNotesText(report), expected.isEmpty() ? report : expected.replace(QStringLiteral("<first>"), first.join(QLatin1Char('\n'))));
}

void tst_frmCompile::wizard_servlet_compiles_with_nothing_configured()
{
    const NoClassPathVariable nothingConfigured;
    const QByteArray servlet = WizardServlet(QStringLiteral("HelloServlet"), QStringLiteral("web"));
    QVERIFY(servlet.contains("import javax.servlet."));
    QVERIFY(OpenSource(QStringLiteral("src/web/HelloServlet.java"), servlet));
    const Compiled compiled = Compile();
    QCOMPARE(compiled.text, QStringLiteral("File [") + Files().Folder() + QStringLiteral("src/web/HelloServlet.java] compiled successfully."));
    QVERIFY(compiled.command.contains(QStringLiteral("/usr/share/java/servlet-api.jar:/usr/share/java/jsp-api.jar")));
}

void tst_frmCompile::keys_and_toolbar_start_the_commands_data()
{
    QTest::addColumn<int>("key"); // 0: the toolbar button instead
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected"); // the window that follows a clean compile
    QTest::newRow("f5_compiles") << int(Qt::Key_F5) << "" << "Debug Window";
    QTest::newRow("f6_runs_after_compiling") << int(Qt::Key_F6) << "" << "Run Application";
    QTest::newRow("compile_button") << 0 << "mnuToolsCompile" << "Debug Window";
    QTest::newRow("run_button") << 0 << "mnuToolsRunApp" << "Run Application";
    QTest::newRow("f7_views_the_applet_after_compiling") << int(Qt::Key_F7) << "" << "View Applet";
    QTest::newRow("applet_button") << 0 << "mnuToolsViewApplet" << "View Applet";
}

void tst_frmCompile::keys_and_toolbar_start_the_commands()
{
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(QString, expected);
    frmPad *document = OpenSource(QStringLiteral("Foo.java"), Clean);
    QVERIFY(document);
    QString title;
    WhenModal<QDialog>([&title](QDialog *window) {
        title = window->windowTitle();
        window->reject();
    });
    if (key != 0) {
        QTRY_VERIFY(document->Text1()->hasFocus()); // shortcuts reach the focused window only
        QTest::keyClick(document->Text1(), Qt::Key(key));
    } else {
        QAction *action = nullptr;
        for (QAction *candidate : fixture->window.Toolbar()->actions()) {
            if (candidate->objectName() == button)
                action = candidate;
        }
        QVERIFY(action);
        QVERIFY(action->isVisible());
        action->trigger();
    }
    QTRY_COMPARE(title, expected);
    QVERIFY(QFile::exists(Files().Folder() + QStringLiteral("Foo.class")));
}

QTEST_MAIN(tst_frmCompile)
#include "tst_frmCompile.moc"
