#include "frame/Application.h"
#include "editor/RunningCommand.h"
#include "support/DocumentWindows.h"

#include <QMdiSubWindow>
#include <QtTest>

// The windows a running command works on refuse to close until it has ended.
class tst_RunningCommand : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void running_document_stays_open();
    void main_window_stays_open_while_any_command_runs();
};

void tst_RunningCommand::running_document_stays_open()
{
    MainWindowFixture fixture;
    QPointer<frmPad> running = ShowUntitledDocument(DocumentEnvironment::Java);
    QPointer<frmPad> other = ShowUntitledDocument(DocumentEnvironment::Java);
    {
        RunningCommand command(fixture.program.Documents(), running);
        QVERIFY(fixture.program.Documents().CommandRunningFor(running));
        QVERIFY(!fixture.program.Documents().CommandRunningFor(other));
        running->SubWindow()->close();
        other->SubWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(running);
        QVERIFY(running->isVisible());
        QVERIFY(!other);
    }
    QVERIFY(!fixture.program.Documents().CommandRunning());
    running->SubWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!running);
}

void tst_RunningCommand::main_window_stays_open_while_any_command_runs()
{
    MainWindowFixture fixture;
    ShowUntitledDocument(DocumentEnvironment::Java);
    {
        RunningCommand command(fixture.program.Documents(), nullptr);
        QVERIFY(!fixture.window.close());
        QVERIFY(fixture.window.isVisible());
        QCOMPARE(fixture.program.Documents().All().size(), 1);
    }
    QVERIFY(fixture.window.close());
    QVERIFY(fixture.program.Documents().IsEmpty());
}

QTEST_MAIN(tst_RunningCommand)
#include "tst_RunningCommand.moc"
