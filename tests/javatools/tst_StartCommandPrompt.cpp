#include "StubPrograms.h"
#include "widgets/DeferredFileDialog.h"
#include "settings/SettingsStore.h"
#include "javatools/StartCommandPrompt.h"
#include "support/DocumentWindows.h"
#include "support/ModalAnswer.h"

#include <QDir>
#include <QFileDialog>
#include <QtTest>

namespace {

const QString Section = QStringLiteral("Miscellaneous Settings");
const QString Key = QStringLiteral("Command Window Path");

QString StoredProgram()
{
    return SettingsStore::Program().GetSetting(Section, Key, QStringLiteral("<absent>"));
}

void StoreProgram(const QString &program)
{
    SettingsStore::Program().SaveSetting(Section, Key, program);
}

// Runners whose PATH holds only the given folder, so the built-in names are found there.
ProcessRunner RunnerWithPath(const QString &folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), folder);
    return ProcessRunner(environment);
}

} // namespace

class tst_StartCommandPrompt : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;
    QString originalFolder;

    TestEnvironment &Files() { return fixture->environment; }
    QString Record() const { return fixture->environment.Folder() + QStringLiteral("record.txt"); }
    QString RecordedFolder() const
    {
        return QString::fromUtf8(fixture->environment.ReadFile(Record())).trimmed() + QLatin1Char('/');
    }

private Q_SLOTS:
    void initTestCase() { originalFolder = QDir::currentPath(); }
    void init();
    void cleanup();
    void stored_program_starts_in_the_folder_and_is_not_written_again();
    void built_in_names_in_order_and_the_one_that_starts_is_stored_data();
    void built_in_names_in_order_and_the_one_that_starts_is_stored();
    void none_found_and_no_to_the_question();
    void located_program_starts_but_is_not_stored();
    void located_program_that_fails_gives_the_error();
    void empty_folder_means_the_open_dialogs_folder();
    void folder_of_a_document_data();
    void folder_of_a_document();
};

void tst_StartCommandPrompt::init()
{
    fixture = std::make_unique<MainWindowFixture>();
}

void tst_StartCommandPrompt::cleanup()
{
    fixture.reset();
    QDir::setCurrent(originalFolder);
}

void tst_StartCommandPrompt::stored_program_starts_in_the_folder_and_is_not_written_again()
{
    const QString terminal = WriteStubTerminal(Files(), QStringLiteral("my terminal"), Record());
    const QString folder = Files().Folder() + QStringLiteral("work place/");
    QVERIFY(QDir().mkpath(folder));
    StoreProgram(terminal);
    const QString settingsBefore = Files().SettingsText();
    QVERIFY(StartCommandPrompt(folder, RunnerWithPath(QStringLiteral("/nonexistent"))) != 0);
    QTRY_VERIFY(QFile::exists(Record()));
    QCOMPARE(RecordedFolder(), folder);
    QCOMPARE(QDir::currentPath() + QLatin1Char('/'), folder); // the change lasts
    QCOMPARE(Files().SettingsText(), settingsBefore);
}

void tst_StartCommandPrompt::built_in_names_in_order_and_the_one_that_starts_is_stored_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing_stored_first_name") << QStringList{"x-terminal-emulator", "xterm"} << "" << "x-terminal-emulator";
    QTest::newRow("stored_missing_falls_back") << QStringList{"xterm"} << "/nonexistent/terminal" << "xterm";
}

void tst_StartCommandPrompt::built_in_names_in_order_and_the_one_that_starts_is_stored()
{
    QFETCH(QStringList, present);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    for (const QString &name : present)
        WriteStubTerminal(Files(), QStringLiteral("bin/") + name, Record() + QLatin1Char('.') + name);
    if (!stored.isEmpty())
        StoreProgram(stored);
    QVERIFY(StartCommandPrompt(Files().Folder(), RunnerWithPath(Files().Folder() + QStringLiteral("bin"))) != 0);
    QTRY_VERIFY(QFile::exists(Record() + QLatin1Char('.') + expected));
    QCOMPARE(StoredProgram(), expected);
    for (const QString &name : present) {
        if (name != expected)
            QVERIFY(!QFile::exists(Record() + QLatin1Char('.') + name));
    }
}

void tst_StartCommandPrompt::none_found_and_no_to_the_question()
{
    QString question;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AnswerMessageBox(QMessageBox::No, &question, &icon);
    QCOMPARE(StartCommandPrompt(Files().Folder(), RunnerWithPath(QStringLiteral("/nonexistent"))), 0);
    QCOMPARE(question, QStringLiteral("Korvel was unable to locate your command prompt program.\n"
                                      "Would you like to locate this file yourself?"));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(StoredProgram(), QStringLiteral("<absent>"));
}

void tst_StartCommandPrompt::located_program_starts_but_is_not_stored()
{
    const QString terminal = WriteStubTerminal(Files(), QStringLiteral("located"), Record());
    for (int attempt = 0; attempt < 2; ++attempt) {
        QFile::remove(Record());
        QString title;
        QString filter;
        AnswerMessageBox(QMessageBox::Yes);
        WhenModal<QFileDialog>([&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            filter = dialog->nameFilters().join(QLatin1Char(';'));
            ChooseInFileDialog(dialog, terminal);
        });
        QVERIFY(StartCommandPrompt(Files().Folder(), RunnerWithPath(QStringLiteral("/nonexistent"))) != 0);
        QCOMPARE(title, QStringLiteral("Locate Command Prompt Program"));
        QCOMPARE(filter, QStringLiteral("Programs (*)"));
        QTRY_VERIFY(QFile::exists(Record()));
        QCOMPARE(StoredProgram(), QStringLiteral("<absent>")); // so the next start asks again
    }
}

void tst_StartCommandPrompt::located_program_that_fails_gives_the_error()
{
    const QString notProgram = Files().WriteFile(QStringLiteral("notes.txt"), "not a program\n");
    QString message;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AnswerMessageBoxes({QMessageBox::Yes});
    WhenModal<QFileDialog>([&](QFileDialog *dialog) {
        ChooseInFileDialog(dialog, notProgram);
        AnswerMessageBox(QMessageBox::Ok, &message, &icon);
    });
    QCOMPARE(StartCommandPrompt(Files().Folder(), RunnerWithPath(QStringLiteral("/nonexistent"))), 0);
    QCOMPARE(message, QStringLiteral("Korvel was unable to launch your command prompt program.\nError #13 - Permission denied"));
    QCOMPARE(icon, QMessageBox::Critical);
}

void tst_StartCommandPrompt::empty_folder_means_the_open_dialogs_folder()
{
    const QString folder = Files().Folder() + QStringLiteral("last opened/");
    QVERIFY(QDir().mkpath(folder));
    fixture->window.CommDlg()->setDirectory(folder);
    StoreProgram(WriteStubTerminal(Files(), QStringLiteral("terminal"), Record()));
    QVERIFY(StartCommandPrompt(QString()) != 0);
    QTRY_VERIFY(QFile::exists(Record()));
    QCOMPARE(RecordedFolder(), folder);
}

void tst_StartCommandPrompt::folder_of_a_document_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected"); // below the test folder; "-" for ""
    QTest::newRow("java_document_its_package_root")
        << "src/com/example/Foo.java" << QByteArray("package com.example;\npublic class Foo {}\n") << "src/";
    QTest::newRow("text_document") << "src/notes.txt" << QByteArray("class Foo {}\n") << "-";
    QTest::newRow("web_document") << "src/index.html" << QByteArray("<p>class Foo {</p>\n") << "-";
}

void tst_StartCommandPrompt::folder_of_a_document()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    frmPad *document = OpenFile(Files().WriteFile(name, text));
    QVERIFY(document);
    QCOMPARE(CommandPromptFolder(document), expected == QStringLiteral("-") ? QString() : Files().Folder() + expected);
    QCOMPARE(CommandPromptFolder(nullptr), QString());
    QCOMPARE(CommandPromptFolder(ShowUntitledDocument(DocumentEnvironment::Java)), QString());
}

QTEST_MAIN(tst_StartCommandPrompt)
#include "tst_StartCommandPrompt.moc"
