#include "app/frmMain.h"
#include "commands/CommandMenus.h"
#include "document/EditBuffer.h"
#include "editor/OpenDocuments.h"
#include "editor/frmPad.h"
#include "frame/Application.h"
#include "platform/modAPI.h"
#include "recovery/LeftBehindRecord.h"
#include "settings/SettingsStore.h"
#include "support/FileFaults.h"
#include "support/ModalAnswer.h"
#include "support/RecoveryFiles.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A process number above the kernel's largest: an editor that no longer runs.
const modAPI::ProcessIdentity Ended{0x7ffffff0, 1, QStringLiteral("ended")};

// Answers every message box that opens with the button captioned caption, keeping the texts.
class BoxAnswers {
public:
    explicit BoxAnswers(const QString &caption)
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this, caption] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box == nullptr || box->property("answered").toBool())
                return;
            box->setProperty("answered", true);
            texts.append(box->text());
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == caption)
                    button->click();
            }
        });
        timer.start();
    }
    QStringList texts;

private:
    QTimer timer;
};

// The peak memory of this process since the last reset, in KiB.
qint64 PeakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void ResetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Child mode: an editor starting on the state folder of its environment, which answers its
// first question with Recover once the file go exists and prints how many documents it has.
int OfferChild(int argc, char **argv)
{
    const QString go = QString::fromLocal8Bit(argv[2]);
    QApplication application(argc, argv);
    Application program;
    frmMain window;
    QTimer answer;
    answer.setInterval(10);
    bool told = false;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        if (!told) {
            std::puts("asking");
            std::fflush(stdout);
            told = true;
        }
        if (!QFileInfo::exists(go))
            return;
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QStringLiteral("&Recover"))
                button->click();
        }
    });
    answer.start();
    window.Load({});
    std::printf("documents %d\n", static_cast<int>(program.Documents().All().size()));
    std::fflush(stdout);
    // Gone at once: the recovered documents are modified, and only their number counts here.
    std::_Exit(0);
}

} // namespace

// What an editor starting after a crash offers of the recovery files it finds, in this
// process and in real editors started side by side.
class tst_RecoveryOffer : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> environment;
    QString StateFolder() const { return environment->Folder() + QStringLiteral("state/korvel/"); }
    // A recovery file of an editor that no longer runs.
    QString Plant(const QString &name, const RecoveryRecord &record) const
    {
        modAPI::PerUserStateFolder(true);
        return environment->WriteFile(QStringLiteral("state/korvel/") + name, record.Encode());
    }
    static void DropChanges()
    {
        for (frmPad *document : Application::Current().Documents().All())
            document->SetModified(false);
    }

private Q_SLOTS:
    void init() { environment = std::make_unique<TestEnvironment>(); }
    void cleanup() { environment.reset(); }
    void unusable_files_are_one_question_data();
    void unusable_files_are_one_question();
    void too_large_files_are_not_read_data();
    void too_large_files_are_not_read();
    void recovered_text_without_a_file_is_untitled();
    void editors_started_together_offer_a_file_once();
};

void tst_RecoveryOffer::unusable_files_are_one_question_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("discard_removes_them_all") << "&Discard";
    QTest::newRow("recover_opens_the_readable_ones") << "&Recover";
}

// Planted links and garbage at recovery files' names, beside one file of a real document:
// one question lists them all, and the intact one is asked about on its own.
void tst_RecoveryOffer::unusable_files_are_one_question()
{
    QFETCH(QString, answer);
    const QByteArray victimBytes = "the user's own file\n";
    const QString victim = environment->WriteFile(QStringLiteral("Victim.txt"), victimBytes);
    const QString path = environment->WriteFile(QStringLiteral("src/Hello.java"), "class Hello {}\n");
    Plant(QStringLiteral("1-1.recovery"), {Ended, path, FileSnapshot::Of("class Hello {}\n"), {}, DocumentEnvironment::Java,
                                           QStringLiteral("class Hello { int mine; }")});
    for (int link = 0; link < 30; ++link)
        QVERIFY(QFile::link(victim, StateFolder() + QStringLiteral("%1-1.recovery").arg(100 + link)));
    for (int garbage = 0; garbage < 10; ++garbage)
        environment->WriteFile(QStringLiteral("state/korvel/%1-1.recovery").arg(200 + garbage), "not a record\n\nsome text");

    Application program;
    frmMain window;
    BoxAnswers boxes(answer);
    window.Load({});
    QCOMPARE(boxes.texts.size(), 2);
    QVERIFY(boxes.texts.constFirst().startsWith(QStringLiteral("[") + path + QStringLiteral("] has unsaved changes")));
    const QStringList lines = boxes.texts.constLast().split(QLatin1Char('\n'));
    QCOMPARE(lines.constFirst(), QStringLiteral("These recovery files of editors that are no longer running cannot be put back "
                                                "into their files:"));
    QCOMPARE(lines.size(), 1 + 10 + 2);
    QCOMPARE(lines.at(1), QStringLiteral("[100-1.recovery] is not a recovery file but a link or a special file"));
    QCOMPARE(lines.at(11), QStringLiteral("... and 30 more"));
    QCOMPARE(lines.at(12), QStringLiteral("Recover opens what could be read of the damaged ones as untitled documents."));

    QCOMPARE(environment->ReadFile(victim), victimBytes);
    const QList<frmPad *> documents = program.Documents().All();
    if (answer == QStringLiteral("&Discard")) {
        QCOMPARE(documents.size(), 0);
        QCOMPARE(FolderEntries(StateFolder()), QStringList());
        return;
    }
    QCOMPARE(documents.size(), 1 + 10);
    QCOMPARE(documents.constFirst()->Caption(), path);
    for (frmPad *document : documents.mid(1)) {
        QVERIFY(!document->HasFile());
        QCOMPARE(document->Buffer().Text(), QStringLiteral("some text"));
    }
    // The links stay for the next start; every recovered text is journalled anew.
    int links = 0;
    int journals = 0;
    for (const QString &entry : FolderEntries(StateFolder())) {
        links += QFileInfo(StateFolder() + entry).isSymLink() ? 1 : 0;
        journals += entry.startsWith(QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-')) ? 1 : 0;
    }
    QCOMPARE(links, 30);
    QCOMPARE(journals, 11);
    DropChanges();
}

void tst_RecoveryOffer::too_large_files_are_not_read_data()
{
    QTest::addColumn<QString>("limit"); // Editor/MaxFileBytes, "" for its default
    QTest::addColumn<bool>("offered"); // whether the intact record of a large document is offered
    QTest::newRow("default_limit_refuses_a_record_past_it") << "" << false;
    QTest::newRow("raised_limit_takes_it") << "200000" << true;
}

// A gibibyte of garbage and a record of a document larger than the opener takes: neither is
// read into memory, and one question says so of both.
void tst_RecoveryOffer::too_large_files_are_not_read()
{
    QFETCH(QString, limit);
    QFETCH(bool, offered);
    if (!limit.isEmpty())
        QVERIFY(SettingsStore::Program().SaveSetting(QStringLiteral("Editor"), QStringLiteral("MaxFileBytes"), limit));
    const QString path = environment->WriteFile(QStringLiteral("Large.txt"), "small\n");
    const QString text = QString(99, QLatin1Char('x')).append(QStringLiteral("\r\n")).repeated(1000);
    Plant(QStringLiteral("1-1.recovery"), {Ended, path, FileSnapshot::Of("small\n"), {}, DocumentEnvironment::Text, text});
    QFile garbage(Plant(QStringLiteral("2-1.recovery"), {}));
    QVERIFY(garbage.resize(qint64(1) << 30)); // sparse: no disk taken

    Application program;
    frmMain window;
    BoxAnswers boxes(QStringLiteral("&Keep"));
    ResetPeakMemory();
    const qint64 before = PeakMemory();
    window.Load({});
    QVERIFY2(PeakMemory() - before < 256 * 1024, qPrintable(QString::number(PeakMemory() - before)));
    QCOMPARE(boxes.texts.size(), offered ? 2 : 1);
    if (offered)
        QVERIFY(boxes.texts.constFirst().startsWith(QStringLiteral("[") + path + QStringLiteral("] has unsaved changes")));
    QString expected = QStringLiteral("These recovery files of editors that are no longer running cannot be put back into "
                                      "their files:\n");
    if (!offered)
        expected += QStringLiteral("[") + path + QStringLiteral("] is too large to be read\n");
    expected += QStringLiteral("[Untitled] is too large to be read");
    QCOMPARE(boxes.texts.constLast(), expected);
    QCOMPARE(program.Documents().All().size(), 0);
    QCOMPARE(FolderEntries(StateFolder()), (QStringList{"1-1.recovery", "2-1.recovery"})); // kept
}

void tst_RecoveryOffer::recovered_text_without_a_file_is_untitled()
{
    const QString text = QStringLiteral("class Draft {\r\n}");
    Plant(QStringLiteral("1-1.recovery"), {Ended, QString(), {}, {}, DocumentEnvironment::Java, text});
    Application program;
    frmMain window;
    QString question;
    WhenModal<QMessageBox>([&question](QMessageBox *box) {
        question = box->text();
        box->buttons().constFirst()->click();
    });
    window.Load({});
    window.show();
    QCOMPARE(question, QStringLiteral("[Untitled] has unsaved changes from an editor that is no longer running.\nDo you "
                                      "want to recover them?"));
    QCOMPARE(program.Documents().All().size(), 1);
    frmPad *document = program.Documents().All().constFirst();
    QCOMPARE(document->Caption(), QStringLiteral("Untitled:") + QString::number(document->ID()));
    QVERIFY(!document->HasFile());
    QVERIFY(document->Modified());
    QCOMPARE(document->Buffer().Text(), text);

    const QString saved = environment->Folder() + QStringLiteral("Draft.java");
    QString proposed;
    ChooseFile(saved, &proposed);
    document->Menus().Action(QStringLiteral("mnuFileSave"))->trigger();
    QTRY_COMPARE(document->Caption(), saved);
    QCOMPARE(proposed, QStringLiteral("Draft.java"));
    QCOMPARE(environment->ReadFile(saved), QByteArray("class Draft {\n}\n"));
    QVERIFY(!document->Modified());
}

// Two editors started at the same moment after a crash: the one that claims the recovery
// file first asks about it, the other leaves it alone, so Recover makes one copy.
void tst_RecoveryOffer::editors_started_together_offer_a_file_once()
{
    const QString path = environment->WriteFile(QStringLiteral("src/Hello.java"), "class Hello {}\n");
    Plant(QStringLiteral("1-1.recovery"), {Ended, path, FileSnapshot::Of("class Hello {}\n"), {}, DocumentEnvironment::Java,
                                           QStringLiteral("class Hello { int mine; }")});
    const QString go = environment->Folder() + QStringLiteral("go");
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert(QStringLiteral("XDG_STATE_HOME"), environment->Folder() + QStringLiteral("state"));
    variables.insert(QStringLiteral("XDG_CONFIG_HOME"), environment->Folder() + QStringLiteral("config"));
    QProcess editors[2];
    for (QProcess &editor : editors) {
        editor.setProcessEnvironment(variables);
        editor.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--offer"), go});
    }
    for (QProcess &editor : editors)
        QVERIFY(editor.waitForStarted());
    // Each editor asks, or has finished without asking.
    QByteArray output[2];
    const auto settled = [&](int index) {
        output[index] += editors[index].readAllStandardOutput();
        return output[index].contains("asking") || editors[index].state() == QProcess::NotRunning;
    };
    QTRY_VERIFY_WITH_TIMEOUT(settled(0) && settled(1), 30000);
    environment->WriteFile(QStringLiteral("go"), "");
    for (QProcess &editor : editors)
        QVERIFY(editor.state() == QProcess::NotRunning || editor.waitForFinished(30000));
    for (int index = 0; index < 2; ++index)
        output[index] += editors[index].readAllStandardOutput();
    QCOMPARE(output[0].count("asking") + output[1].count("asking"), 1);
    QCOMPARE(output[0].count("documents 1") + output[1].count("documents 1"), 1);
    QCOMPARE(output[0].count("documents 0") + output[1].count("documents 0"), 1);
    // The other editor's copy is the only one left, journalled under the editor that recovered it.
    const QStringList left = FolderEntries(StateFolder());
    QCOMPARE(left.size(), 1);
    QCOMPARE(ReadRecoveryFile(StateFolder() + left.constFirst()).record.text, QStringLiteral("class Hello { int mine; }"));
}

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--offer") == 0)
        return OfferChild(argc, argv);
    QApplication application(argc, argv);
    tst_RecoveryOffer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_RecoveryOffer.moc"
