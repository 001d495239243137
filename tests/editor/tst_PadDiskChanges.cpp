#include "document/EditBuffer.h"
#include "editor/PadDiskWatch.h"
#include "settings/SettingsStore.h"
#include "support/DocumentWindows.h"
#include "support/ModalAnswer.h"
#include "support/OutsideEdits.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Watches the message boxes as a slow user meets them: each is answered (No, else OK) once it
// has been open for a while, and the most that were open at once is kept.
class BoxWatch {
public:
    static constexpr int AnswerDelay = 300;

    BoxWatch()
    {
        quiet.start();
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { Look(); });
        timer.start();
    }
    // No box has been open for this long.
    bool QuietFor(int milliseconds) const { return quiet.elapsed() >= milliseconds; }

    int mostOpen = 0;
    QStringList texts; // in the order the boxes opened

private:
    void Look()
    {
        int open = 0;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(window);
            if (box == nullptr || !box->isVisible())
                continue;
            ++open;
            if (!box->property("opened").isValid()) {
                box->setProperty("opened", QDateTime::currentMSecsSinceEpoch());
                texts.append(box->text());
            } else if (QDateTime::currentMSecsSinceEpoch() - box->property("opened").toLongLong() >= AnswerDelay) {
                QAbstractButton *button = box->button(QMessageBox::No) ? box->button(QMessageBox::No) : box->button(QMessageBox::Ok);
                if (button)
                    button->click();
            }
        }
        mostOpen = std::max(mostOpen, open);
        if (open > 0)
            quiet.start();
    }

    QTimer timer;
    QElapsedTimer quiet;
};

} // namespace

// Files changed outside the editor while a real document window shows them.
class tst_PadDiskChanges : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;
    TestEnvironment &Files() { return fixture->environment; }

private Q_SLOTS:
    void init() { fixture = std::make_unique<MainWindowFixture>(); }
    void cleanup() { fixture.reset(); }
    void outside_append_reloads_an_unmodified_document_on_its_line();
    void outside_change_to_a_modified_document_asks_data();
    void outside_change_to_a_modified_document_asks();
    void replace_by_rename_reloads_twice_in_a_row();
    void deleted_file_is_reported_once_and_saved_back();
    void own_save_is_not_a_change();
    void reload_follows_the_size_limit();
    void twenty_documents_share_one_inotify_instance();
    void storm_of_outside_changes_gives_one_box_at_a_time();
    void notice_waits_for_a_save_error_box();
    void failed_reload_keeps_watching_data();
    void failed_reload_keeps_watching();
};

void tst_PadDiskChanges::outside_append_reloads_an_unmodified_document_on_its_line()
{
    const QString path = Files().WriteFile(QStringLiteral("Notes.txt"), "one\r\ntwo\r\nthree\r\n");
    frmPad *document = OpenFile(path);
    QVERIFY(document);
    document->Buffer().SetSelStart(document->Buffer().LineStart(1) + 2);
    ModalWatch boxes;
    QVERIFY(Append(path, "four\r\n"));
    QTRY_COMPARE(document->Buffer().Text(), QStringLiteral("one\r\ntwo\r\nthree\r\nfour"));
    QCOMPARE(document->Buffer().LineOfOffset(document->Buffer().SelStart()), 1);
    QVERIFY(!document->Modified());
    QCOMPARE(boxes.seen, 0);
    // Read as opening reads it: the file's CR LF style is kept by the next save.
    document->Buffer().SetSelStart(0);
    document->Buffer().ReplaceSelection(QStringLiteral("zero\r\n"));
    QVERIFY(document->Save());
    QCOMPARE(Files().ReadFile(path), QByteArray("zero\r\none\r\ntwo\r\nthree\r\nfour\r\n"));
}

void tst_PadDiskChanges::outside_change_to_a_modified_document_asks_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("yes_reloads_and_loses_the_edits") << QMessageBox::Yes;
    QTest::newRow("no_keeps_the_edits_and_the_save_asks") << QMessageBox::No;
}

void tst_PadDiskChanges::outside_change_to_a_modified_document_asks()
{
    QFETCH(QMessageBox::StandardButton, answer);
    const QString path = Files().WriteFile(QStringLiteral("Hello.java"), "class Hello {}\n");
    frmPad *document = OpenFile(path);
    QVERIFY(document);
    document->Buffer().SetSelStart(document->Buffer().Length());
    document->Buffer().ReplaceSelection(QStringLiteral(" // mine"));
    QVERIFY(document->Modified());

    QString question;
    QMessageBox::Icon icon{};
    AnswerMessageBox(answer, &question, &icon);
    QVERIFY(Append(path, "// theirs\n"));
    QTRY_COMPARE(question, QStringLiteral("The file [") + path
                               + QStringLiteral("] has changed on disk.\nDo you want to reload it and lose your changes?"));
    QCOMPARE(icon, QMessageBox::Question);

    if (answer == QMessageBox::Yes) {
        QCOMPARE(document->Buffer().Text(), QStringLiteral("class Hello {}\r\n// theirs"));
        QVERIFY(!document->Modified());
        return;
    }
    QCOMPARE(document->Buffer().Text(), QStringLiteral("class Hello {} // mine"));
    QVERIFY(document->Modified());

    // The save asks before overwriting their change: No keeps the file, Yes writes ours.
    QString overwrite;
    AnswerMessageBox(QMessageBox::No, &overwrite);
    QVERIFY(!document->Save());
    QCOMPARE(overwrite, QStringLiteral("The file [") + path
                            + QStringLiteral("] has changed on disk since it was read.\nDo you want to overwrite it?"));
    QCOMPARE(Files().ReadFile(path), QByteArray("class Hello {}\n// theirs\n"));
    QVERIFY(document->Modified());
    AnswerMessageBox(QMessageBox::Yes);
    QVERIFY(document->Save());
    QCOMPARE(Files().ReadFile(path), QByteArray("class Hello {} // mine\n"));
    QVERIFY(!document->Modified());
}

void tst_PadDiskChanges::replace_by_rename_reloads_twice_in_a_row()
{
    const QString path = Files().WriteFile(QStringLiteral("index.html"), "<p>one</p>\n");
    frmPad *document = OpenFile(path);
    QVERIFY(document);
    ModalWatch boxes;
    QVERIFY(ReplaceByRename(path, "<p>two</p>\n"));
    QTRY_COMPARE(document->Buffer().Text(), QStringLiteral("<p>two</p>"));
    QVERIFY(ReplaceByRename(path, "<p>three</p>\n"));
    QTRY_COMPARE(document->Buffer().Text(), QStringLiteral("<p>three</p>"));
    // The watch moved to the new file: a change in place is still seen.
    QVERIFY(Append(path, "<p>four</p>\n"));
    QTRY_COMPARE(document->Buffer().Text(), QStringLiteral("<p>three</p>\r\n<p>four</p>"));
    QCOMPARE(boxes.seen, 0);
    QVERIFY(!document->Modified());
}

void tst_PadDiskChanges::deleted_file_is_reported_once_and_saved_back()
{
    const QString path = Files().WriteFile(QStringLiteral("gone.txt"), "keep me\n");
    frmPad *document = OpenFile(path);
    QVERIFY(document);
    QString report;
    QMessageBox::Icon icon{};
    AnswerMessageBox(QMessageBox::Ok, &report, &icon);
    QVERIFY(QFile::remove(path));
    QTRY_COMPARE(report, QStringLiteral("The file [") + path
                             + QStringLiteral("] has been deleted or moved away.\nIts text stays open; saving writes it back."));
    QCOMPARE(icon, QMessageBox::Warning);
    QVERIFY(document->Modified());
    QCOMPARE(document->Buffer().Text(), QStringLiteral("keep me"));

    // More changes in the folder say nothing again.
    ModalWatch boxes;
    QSignalSpy checked(&document->DiskWatcher(), &DiskWatch::Checked);
    Files().WriteFile(QStringLiteral("other.txt"), "x");
    QTRY_VERIFY(!checked.isEmpty());
    QCOMPARE(boxes.seen, 0);

    QVERIFY(document->Save()); // nothing there to overwrite: no question
    QCOMPARE(boxes.seen, 0);
    QCOMPARE(Files().ReadFile(path), QByteArray("keep me\n"));
    QVERIFY(!document->Modified());
}

void tst_PadDiskChanges::own_save_is_not_a_change()
{
    const QString path = Files().WriteFile(QStringLiteral("Mine.java"), "class Mine {}\n");
    frmPad *document = OpenFile(path);
    QVERIFY(document);
    ModalWatch boxes;
    QSignalSpy checked(&document->DiskWatcher(), &DiskWatch::Checked);
    for (const QString &typed : {QStringLiteral(" // a"), QStringLiteral(" // b")}) {
        document->Buffer().SetSelStart(document->Buffer().Length());
        document->Buffer().ReplaceSelection(typed);
        QVERIFY(document->Save());
    }
    // Modified again right away: a save taken for an outside change would ask now.
    document->Buffer().ReplaceSelection(QStringLiteral(" // c"));
    QTRY_VERIFY(!checked.isEmpty());
    for (const QList<QVariant> &state : std::as_const(checked))
        QCOMPARE(state.constFirst().value<DiskState>(), DiskState::Unchanged);
    QCOMPARE(boxes.seen, 0);
    QCOMPARE(document->Buffer().Text(), QStringLiteral("class Mine {} // a // b // c"));
}

void tst_PadDiskChanges::reload_follows_the_size_limit()
{
    QVERIFY(SettingsStore::Program().SaveSetting(QStringLiteral("Editor"), QStringLiteral("MaxFileBytes"), QStringLiteral("40000")));
    const QString path = Files().WriteFile(QStringLiteral("Notes.txt"), "one\n");
    frmPad *document = OpenFile(path);
    QVERIFY(document);
    {
        // Past the opener's default limit, within the raised one: reloaded. The watch ends
        // here, as it would close the box that the next step waits for.
        ModalWatch boxes;
        QVERIFY(Append(path, QByteArray(35000, 'x') + "\n"));
        QTRY_COMPARE(document->Buffer().Length(), 5 + 35000);
        QCOMPARE(boxes.seen, 0);
    }

    QString message;
    AnswerMessageBox(QMessageBox::Ok, &message);
    QVERIFY(Append(path, QByteArray(5000, 'y') + "\n"));
    QTRY_COMPARE(message, QStringLiteral("The file is too large to open."));
    QCOMPARE(document->Buffer().Length(), 5 + 35000);
}

// Another program deletes the file and puts a new one in its place every 0.2 s for 4 s while
// the document has unsaved changes: one box at a time, each about the file as it is then.
void tst_PadDiskChanges::storm_of_outside_changes_gives_one_box_at_a_time()
{
    const QString path = Files().WriteFile(QStringLiteral("Storm.java"), "class Storm {}\n");
    frmPad *document = OpenFile(path);
    QVERIFY(document);
    document->Buffer().SetSelStart(document->Buffer().Length());
    document->Buffer().ReplaceSelection(QStringLiteral(" // mine"));
    BoxWatch boxes;
    QProcess storm;
    storm.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("for n in 1 2 3 4 5 6 7 8 9 10; do rm -f \"$1\"; sleep 0.2; "
                                                                             "echo \"class Storm { int n$n; }\" > \"$1.new\"; mv \"$1.new\" \"$1\"; sleep 0.2; done"),
                                      QStringLiteral("storm"), path});
    QVERIFY(storm.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(storm.state() == QProcess::NotRunning, 30000);
    QCOMPARE(storm.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(boxes.QuietFor(1500), 30000);
    QCOMPARE(boxes.mostOpen, 1);
    QVERIFY2(boxes.texts.size() >= 2 && boxes.texts.size() <= 12, qPrintable(boxes.texts.join(QLatin1Char('|'))));
    QCOMPARE(document->Buffer().Text(), QStringLiteral("class Storm {} // mine"));
    QVERIFY(document->Modified());
}

// A save fails because the file's folder went away; the watcher's notice of the missing file
// waits until the save's error box is closed.
void tst_PadDiskChanges::notice_waits_for_a_save_error_box()
{
    const QString path = Files().WriteFile(QStringLiteral("gone/Notes.txt"), "notes\n");
    frmPad *document = OpenFile(path);
    QVERIFY(document);
    document->Buffer().ReplaceSelection(QStringLiteral("more "));
    BoxWatch boxes;
    QVERIFY(QDir(Files().Folder() + QStringLiteral("gone")).removeRecursively());
    QVERIFY(!document->Save());
    QTRY_VERIFY_WITH_TIMEOUT(boxes.texts.size() == 2 && boxes.QuietFor(1000), 10000);
    QCOMPARE(boxes.mostOpen, 1);
    QCOMPARE(boxes.texts.constFirst(), QStringLiteral("Error #2 - No such file or directory"));
    QCOMPARE(boxes.texts.constLast(), QStringLiteral("The file [") + path
                                          + QStringLiteral("] has been deleted or moved away.\nIts text stays open; saving writes it back."));
}

void tst_PadDiskChanges::failed_reload_keeps_watching_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second"); // fails for the same reason
    QTest::addColumn<QString>("reason");
    QTest::newRow("made_binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDRmore")
                                 << "The file is not text (PNG image), so it is not opened: ";
    QTest::newRow("made_too_large") << QByteArray(40000, 'x') << QByteArray(50000, 'y') << "The file is too large to open.";
}

// An outside program makes the file something that cannot be opened, then changes it again
// and at last writes text: the failure is said once, and the document follows the text.
void tst_PadDiskChanges::failed_reload_keeps_watching()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QString, reason);
    const QString path = Files().WriteFile(QStringLiteral("Notes.txt"), "one\n");
    frmPad *document = OpenFile(path);
    QVERIFY(document);
    BoxWatch boxes;
    QVERIFY(ReplaceByRename(path, first));
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.constFirst().startsWith(reason));
    QSignalSpy checked(&document->DiskWatcher(), &DiskWatch::Checked);
    QVERIFY(ReplaceByRename(path, second));
    QTRY_VERIFY(!checked.isEmpty());
    QVERIFY(ReplaceByRename(path, "two\n"));
    QTRY_COMPARE(document->Buffer().Text(), QStringLiteral("two"));
    QVERIFY(!document->Modified());
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(boxes.mostOpen, 1);
}

namespace {

// The inotify instances this process holds: each is a descriptor on anon_inode:inotify.
int InotifyInstances()
{
    int count = 0;
    for (const QFileInfo &descriptor :
         QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::NoDotAndDotDot))
        count += descriptor.symLinkTarget().endsWith(QStringLiteral("anon_inode:inotify")) ? 1 : 0;
    return count;
}

} // namespace

void tst_PadDiskChanges::twenty_documents_share_one_inotify_instance()
{
    // A user's inotify instances are few (128 by default): one watcher serves every document.
    QList<frmPad *> documents;
    for (int number = 0; number < 20; ++number) {
        const QString folder = number % 2 ? QStringLiteral("odd/") : QStringLiteral("even/");
        QVERIFY(QDir().mkpath(Files().Folder() + folder));
        documents.append(OpenFile(Files().WriteFile(folder + QStringLiteral("File%1.txt").arg(number), "text\n")));
        QVERIFY(documents.last());
    }
    QCOMPARE(InotifyInstances(), 1);

    // Each still follows its own file: changed in place, replaced by rename, deleted.
    ModalWatch boxes;
    QVERIFY(Append(documents[3]->Caption(), "three\n"));
    QVERIFY(ReplaceByRename(documents[12]->Caption(), "twelve\n"));
    QTRY_COMPARE(documents[3]->Buffer().Text(), QStringLiteral("text\r\nthree"));
    QTRY_COMPARE(documents[12]->Buffer().Text(), QStringLiteral("twelve"));
    QVERIFY(QFile::remove(documents[19]->Caption()));
    QTRY_VERIFY(documents[19]->Modified());
    QCOMPARE(boxes.seen, 1); // the deletion is said
    for (const int untouched : {0, 4, 11, 18})
        QCOMPARE(documents[untouched]->Buffer().Text(), QStringLiteral("text"));
}

QTEST_MAIN(tst_PadDiskChanges)
#include "tst_PadDiskChanges.moc"
