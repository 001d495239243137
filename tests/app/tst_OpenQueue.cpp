#include "app/frmMain.h"
#include "editor/OpenDocuments.h"
#include "frame/Application.h"
#include "support/MessageBoxWatch.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QtTest>

// Files handed over by later starts of the real program, into an editor in this process.
class tst_OpenQueue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void handed_files_wait_for_a_dialog_and_open_one_box_at_a_time();
};

void tst_OpenQueue::handed_files_wait_for_a_dialog_and_open_one_box_at_a_time()
{
    TestEnvironment environment;
    Application program;
    frmMain window;
    QVERIFY(window.ListenForRequests());
    window.Load({});
    window.show();
    const QString gone = environment.Folder() + QStringLiteral("Gone.java");
    const QString hello = environment.WriteFile(QStringLiteral("Hello.java"), "class Hello {}\n");
    MessageBoxWatch boxes;

    // A question the user is answering when the files arrive.
    QMessageBox question(QMessageBox::Question, QStringLiteral("Korvel"), QStringLiteral("Busy?"), QMessageBox::Ok,
                         &window);
    question.setWindowModality(Qt::ApplicationModal);
    boxes.Ignore(&question);
    question.show();
    QProcess second;
    second.start(qEnvironmentVariable("KORVEL_BINARY"), {gone, hello});
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 30000);
    QCOMPARE(second.exitCode(), 0);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(boxes.texts.isEmpty());
    QVERIFY(program.Documents().All().isEmpty());

    question.accept();
    QTRY_VERIFY_WITH_TIMEOUT(program.Documents().WithFile(hello) != nullptr, 10000);
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Error opening file: ") + gone});
    // Alone on the screen, and the next file waited for it.
    QCOMPARE(boxes.boxesShown, QList<int>{1});
    QCOMPARE(boxes.documentsOpen, QList<qsizetype>{0});
}

QTEST_MAIN(tst_OpenQueue)
#include "tst_OpenQueue.moc"
