#include "frame/Application.h"
#include "app/frmMain.h"
#include "document/EditBuffer.h"
#include "editor/OpenDocuments.h"
#include "recovery/PadRecovery.h"
#include "recovery/RecoveryJournal.h"
#include "editor/frmPad.h"
#include "support/ModalAnswer.h"
#include "support/RecoveryFiles.h"
#include "support/TestEnvironment.h"
#include "platform/modAPI.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

namespace {

const QByteArray OnDisk = "class Hello {\r\n}\r\n";
const QString Typed = QStringLiteral("int typed = 1; ");
const QString Recovered = Typed + QStringLiteral("class Hello {\r\n}");

mode_t Mode(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}

// Clicks the button captioned caption on the next message box, keeping its text and icon.
void Answer(const QString &caption, QString *text, QMessageBox::Icon *icon = nullptr)
{
    WhenModal<QMessageBox>([caption, text, icon](QMessageBox *box) {
        *text = box->text();
        if (icon)
            *icon = box->icon();
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == caption)
                button->click();
        }
    });
}

} // namespace

// A real editor killed while a document has unsaved changes, and the next start that finds
// its recovery file. The editor runs on this test's own X server and is typed into there.
class tst_CrashRecovery : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> environment;
    QString StateFolder() const { return environment->Folder() + QStringLiteral("state/korvel/"); }

    static bool Xdotool(const QStringList &arguments, QByteArray *output = nullptr)
    {
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return false;
        if (output)
            *output = process.readAllStandardOutput();
        return true;
    }

    // Starts the program on path, types into it and kills it once its recovery file holds
    // the typing; that file's path, "" when something failed.
    QString KillAfterTyping(const QString &path);
    // A start of the editor in this process, which offers what it finds.
    void StartAndAnswer(frmMain &window, const QString &caption, QString *question, QMessageBox::Icon *icon = nullptr)
    {
        Answer(caption, question, icon);
        window.Load({});
        window.show();
    }
    static void DropChanges()
    {
        for (frmPad *document : Application::Current().Documents().All())
            document->SetModified(false);
    }

private Q_SLOTS:
    void initTestCase();
    void init() { environment = std::make_unique<TestEnvironment>(); }
    void cleanup() { environment.reset(); }
    void killed_editor_leaves_its_text_for_the_next_start_data();
    void killed_editor_leaves_its_text_for_the_next_start();
    void damaged_recovery_file_is_refused_with_a_message();
    void recovery_of_a_file_changed_since_opens_untitled();
};

void tst_CrashRecovery::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on an X server");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is needed");
    QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("us")});
}

QString tst_CrashRecovery::KillAfterTyping(const QString &path)
{
    QProcess editor;
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    editor.start(QString::fromLocal8Bit(qgetenv("KORVEL_BINARY")), {path});
    if (!editor.waitForStarted())
        return QString();
    const qint64 pid = editor.processId();
    // QProcess::kill sends SIGKILL, as a crash or the OOM killer ends the editor.
    const auto end = qScopeGuard([&editor] {
        editor.kill();
        editor.waitForFinished();
    });
    QByteArray window;
    if (!Xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                  QString::number(pid), QStringLiteral("--name"), QStringLiteral("Korvel")},
                 &window))
        return QString();
    const QString id = QString::fromLatin1(window.split('\n').constFirst());
    if (!Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), id})
        || !Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), Typed}))
        return QString();

    const QString journal = StateFolder() + QString::number(pid) + QStringLiteral("-1.recovery");
    QDeadlineTimer deadline(20000);
    while (ReadRecoveryFile(journal).record.text != Recovered && !deadline.hasExpired())
        QTest::qWait(50);
    editor.kill();
    editor.waitForFinished();
    return editor.exitStatus() == QProcess::CrashExit ? journal : QString();
}

void tst_CrashRecovery::killed_editor_leaves_its_text_for_the_next_start_data()
{
    QTest::addColumn<bool>("recover");
    QTest::newRow("recover_brings_the_text_back_byte_for_byte") << true;
    QTest::newRow("discard_removes_the_recovery_file") << false;
}

void tst_CrashRecovery::killed_editor_leaves_its_text_for_the_next_start()
{
    QFETCH(bool, recover);
    const QString path = environment->WriteFile(QStringLiteral("src/Hello.java"), OnDisk);
    const QString journal = KillAfterTyping(path);
    QVERIFY(!journal.isEmpty());
    QCOMPARE(Mode(journal), mode_t(0600));
    QCOMPARE(Mode(StateFolder()), mode_t(0700));
    QCOMPARE(LeftBehindPaths(), QStringList{journal});
    QCOMPARE(environment->ReadFile(path), OnDisk); // nothing saved

    Application program;
    frmMain window;
    QString question;
    QMessageBox::Icon icon{};
    StartAndAnswer(window, recover ? QStringLiteral("&Recover") : QStringLiteral("&Discard"), &question, &icon);
    QTRY_VERIFY(!question.isEmpty());
    QCOMPARE(question, QStringLiteral("[") + path
                           + QStringLiteral("] has unsaved changes from an editor that is no longer running.\nDo you "
                                            "want to recover them?"));
    QCOMPARE(icon, QMessageBox::Question);
    QVERIFY(!QFile::exists(journal));

    frmPad *document = Application::Current().Documents().WithFile(path);
    if (!recover) {
        QVERIFY(!document);
        QCOMPARE(LeftBehindPaths(), QStringList());
        return;
    }
    QVERIFY(document);
    QCOMPARE(document->Buffer().Text(), Recovered);
    QVERIFY(document->Modified());
    QCOMPARE(document->Environment(), DocumentEnvironment::Java);
    // Journalled again at once under this editor, so a second crash loses nothing either.
    QCOMPARE(ReadRecoveryFile(PadRecovery::Of(document)->Path()).record.text, Recovered);
    QVERIFY(document->Save());
    QCOMPARE(environment->ReadFile(path), Typed.toUtf8() + OnDisk); // its CR LF style kept
    QVERIFY(!QFile::exists(PadRecovery::Of(document)->Path()));
}

void tst_CrashRecovery::damaged_recovery_file_is_refused_with_a_message()
{
    const QString path = environment->WriteFile(QStringLiteral("src/Hello.java"), OnDisk);
    const QString journal = KillAfterTyping(path);
    QVERIFY(!journal.isEmpty());
    QFile file(journal);
    QVERIFY(file.resize(file.size() - 4)); // cut short, as a full disk would leave it

    Application program;
    frmMain window;
    QString message;
    QMessageBox::Icon icon{};
    StartAndAnswer(window, QStringLiteral("&Recover"), &message, &icon);
    QTRY_VERIFY(!message.isEmpty());
    QCOMPARE(message, QStringLiteral("The recovery file of [") + path
                          + QStringLiteral("] is damaged, so its text is not put back into its file.\nRecover opens "
                                           "what could be read as an untitled document."));
    QCOMPARE(icon, QMessageBox::Warning);
    QVERIFY(!Application::Current().Documents().WithFile(path));
    const QList<frmPad *> documents = Application::Current().Documents().All();
    QCOMPARE(documents.size(), 1);
    QVERIFY(!documents.constFirst()->HasFile());
    QCOMPARE(documents.constFirst()->Buffer().Text(), Recovered.chopped(4));
    QVERIFY(documents.constFirst()->Modified());
    QCOMPARE(environment->ReadFile(path), OnDisk);
    DropChanges();
}

void tst_CrashRecovery::recovery_of_a_file_changed_since_opens_untitled()
{
    const QString path = environment->WriteFile(QStringLiteral("src/Hello.java"), OnDisk);
    // A process number above the kernel's largest: an editor that no longer runs.
    RecoveryRecord record{{0x7ffffff0, 1, QStringLiteral("ended")}, path, FileSnapshot::Of(OnDisk), {}, DocumentEnvironment::Java,
                          Recovered};
    QCOMPARE(modAPI::PerUserStateFolder(true), StateFolder());
    environment->WriteFile(QStringLiteral("state/korvel/1-1.recovery"), record.Encode());
    environment->WriteFile(QStringLiteral("src/Hello.java"), "class Hello { int theirs; }\n");

    Application program;
    frmMain window;
    QString message;
    StartAndAnswer(window, QStringLiteral("&Recover"), &message);
    QTRY_VERIFY(!message.isEmpty());
    QCOMPARE(message, QStringLiteral("The file [") + path
                          + QStringLiteral("] has changed since its unsaved changes were recorded, so they are not put "
                                           "back into it.\nRecover opens them as an untitled document."));
    const QList<frmPad *> documents = Application::Current().Documents().All();
    QCOMPARE(documents.size(), 1);
    QVERIFY(!documents.constFirst()->HasFile());
    QCOMPARE(documents.constFirst()->Buffer().Text(), Recovered);
    QCOMPARE(documents.constFirst()->Environment(), DocumentEnvironment::Java);
    QCOMPARE(environment->ReadFile(path), QByteArray("class Hello { int theirs; }\n"));
    DropChanges();
}

QTEST_MAIN(tst_CrashRecovery)
#include "tst_CrashRecovery.moc"
