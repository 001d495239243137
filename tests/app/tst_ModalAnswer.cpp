#include "support/ModalAnswer.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QtTest>

#include <cstring>

using namespace std::chrono_literals;

// Run as a child: tests whose dialogs go wrong, so the parent can read what the helper reported.
class ModalChild : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void waits_for_a_box_that_never_comes()
    {
        TestEnvironment environment;
        AnswerMessageBox(QMessageBox::Ok);
    }
    void later_box_is_left_alone()
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Korvel"), QStringLiteral("Which?"),
                        QMessageBox::Yes | QMessageBox::No);
        QTimer::singleShot(300, &box, [&box] { box.button(QMessageBox::No)->click(); });
        QCOMPARE(box.exec(), int(QMessageBox::No)); // the earlier test's Ok never pressed anything
    }
    void other_dialog_is_closed_at_the_deadline()
    {
        TestEnvironment environment;
        WhenModal<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); }, 200ms);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Korvel"), QStringLiteral("Not a file dialog"),
                        QMessageBox::Ok);
        box.exec();
    }
};

// The modal-answer helper fails the test that waited in vain, names what it waited for, and
// leaves later tests alone.
class tst_ModalAnswer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unanswered_waits_fail_their_own_test();
};

void tst_ModalAnswer::unanswered_waits_fail_their_own_test()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    QVERIFY2(child.exitCode() == 2, qPrintable(output)); // two of the three fail
    QVERIFY2(output.contains(QStringLiteral("FAIL!  : ModalChild::waits_for_a_box_that_never_comes() "
                                            "The QMessageBox this test waited for never appeared")),
             qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("PASS   : ModalChild::later_box_is_left_alone()")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("FAIL!  : ModalChild::other_dialog_is_closed_at_the_deadline() "
                                            "No QFileDialog appeared within 200 ms")),
             qPrintable(output));
}

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) {
        ModalChild child;
        return QTest::qExec(&child, 1, argv);
    }
    tst_ModalAnswer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ModalAnswer.moc"
