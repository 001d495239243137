#include "app/frmMain.h"
#include "editor/OpenDocuments.h"
#include "frame/Application.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QtTest>

namespace {

int ShownMessageBoxes()
{
    int shown = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        shown += qobject_cast<QMessageBox *>(window) && window->isVisible() ? 1 : 0;
    return shown;
}

// Each box that says a file cannot be opened: what was on the screen when it came, then OK.
struct ErrorBoxes {
    QStringList texts;
    QList<int> boxesShown;
    QList<qsizetype> documentsOpen;
    QTimer watch;

    ErrorBoxes()
    {
        QObject::connect(&watch, &QTimer::timeout, &watch, [this] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(window);
                if (!box || !box->isVisible() || !box->text().startsWith(QLatin1String("Error opening file: ")))
                    continue;
                texts.append(box->text());
                boxesShown.append(ShownMessageBoxes());
                documentsOpen.append(Application::Current().Documents().All().size());
                box->button(QMessageBox::Ok)->click();
            }
        });
        watch.start(10);
    }
};

} // namespace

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
    ErrorBoxes errors;

    // A question the user is answering when the files arrive.
    QMessageBox question(QMessageBox::Question, QStringLiteral("Korvel"), QStringLiteral("Busy?"), QMessageBox::Ok,
                         &window);
    question.setWindowModality(Qt::ApplicationModal);
    question.show();
    QProcess second;
    second.start(qEnvironmentVariable("KORVEL_BINARY"), {gone, hello});
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 30000);
    QCOMPARE(second.exitCode(), 0);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(errors.texts.isEmpty());
    QVERIFY(program.Documents().All().isEmpty());

    question.accept();
    QTRY_VERIFY_WITH_TIMEOUT(program.Documents().WithFile(hello) != nullptr, 10000);
    QCOMPARE(errors.texts, QStringList{QStringLiteral("Error opening file: ") + gone});
    // Alone on the screen, and the next file waited for it.
    QCOMPARE(errors.boxesShown, QList<int>{1});
    QCOMPARE(errors.documentsOpen, QList<qsizetype>{0});
}

QTEST_MAIN(tst_OpenQueue)
#include "tst_OpenQueue.moc"
