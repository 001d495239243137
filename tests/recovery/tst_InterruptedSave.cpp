#include "document/DocumentFile.h"
#include "document/EditBuffer.h"
#include "platform/SafeWriteInPlace.h"
#include "support/DocumentWindows.h"
#include "support/FileFaults.h"
#include "support/ModalAnswer.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

const QByteArray OldBytes = QByteArray("class Hello { // old\n").repeated(200);
const QString NewText = QString(60, QLatin1Char('n')).append(QStringLiteral("\r\n")).repeated(60);

// Child mode: saves NewText to path, a file with several hard links, as the editor saves.
int SaveChild(const char *path)
{
    DocumentFormat format;
    return WriteDocument(QString::fromLocal8Bit(path), NewText, format).ok ? 0 : 1;
}

} // namespace

// An editor killed in the middle of rewriting a hard-linked file in place, and the next
// opening of that file in a real document window.
class tst_InterruptedSave : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;
    TestEnvironment &Files() { return fixture->environment; }

private Q_SLOTS:
    void init() { fixture = std::make_unique<MainWindowFixture>(); }
    void cleanup() { fixture.reset(); }
    void opening_offers_the_text_from_before_the_save_data();
    void opening_offers_the_text_from_before_the_save();
};

void tst_InterruptedSave::opening_offers_the_text_from_before_the_save_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("yes_opens_the_old_text_and_saving_mends_every_name") << QMessageBox::Yes;
    QTest::newRow("no_opens_the_file_as_it_is") << QMessageBox::No;
}

void tst_InterruptedSave::opening_offers_the_text_from_before_the_save()
{
    QFETCH(QMessageBox::StandardButton, answer);
    const QString path = Files().WriteFile(QStringLiteral("Hello.java"), OldBytes);
    const QString second = Files().Folder() + QStringLiteral("Second.java");
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);

    QProcess child;
    child.setProcessEnvironment(WithFaults({QStringLiteral("KORVEL_KILL_IN_LINKED_WRITE")}));
    QVERIFY(RunChild(child, {QStringLiteral("--save"), path}));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QByteArray mix = Files().ReadFile(path);
    QVERIFY(mix.startsWith("nnn") && mix.endsWith("// old\n"));
    const QString backup = modAPI::InterruptedSaveBackup(path);
    QVERIFY(!backup.isEmpty());

    QString question;
    QMessageBox::Icon icon{};
    AnswerMessageBox(answer, &question, &icon);
    frmPad *document = OpenFile(second);
    QVERIFY(document);
    QCOMPARE(question, QStringLiteral("A save of [") + second
                           + QStringLiteral("] was cut off before it finished, so the file may hold new text at its "
                                            "start and old text after it. The text from before that save is kept in [")
                           + backup + QStringLiteral("].\nDo you want to open that text instead? Saving it then writes it back."));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(document->Modified(), answer == QMessageBox::Yes);
    QCOMPARE(document->Buffer().Text() + QStringLiteral("\r\n"),
             QString::fromLatin1(answer == QMessageBox::Yes ? OldBytes : mix).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    // Until a save makes the file whole, every opening says so again; after it, none does.
    QCOMPARE(modAPI::InterruptedSaveBackup(path), backup);
    QVERIFY(document->Save());
    QVERIFY(!QFile::exists(backup));
    QVERIFY(modAPI::InterruptedSaveBackup(path).isEmpty());
    QCOMPARE(Files().ReadFile(path), answer == QMessageBox::Yes ? OldBytes : mix);
    QCOMPARE(Files().ReadFile(second), Files().ReadFile(path));
}

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--save") == 0)
        return SaveChild(argv[2]);
    QApplication application(argc, argv);
    tst_InterruptedSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_InterruptedSave.moc"
