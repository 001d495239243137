#include "widgets/PointerGuard.h"

#include <QTest>
#include <QWidget>

// The wait and busy pointers: shown on the program's windows while a guard lives, never
// while none of them shows, and an inner guard leaves the outer one's pointer in place.
class tst_PointerGuard : public QObject {
    Q_OBJECT
private slots:
    void nothing_changes_while_no_window_shows();
    void inner_guard_keeps_the_outer_pointer();
};

namespace {

Qt::CursorShape Shown()
{
    const QCursor *pointer = QGuiApplication::overrideCursor();
    return pointer ? pointer->shape() : Qt::ArrowCursor;
}

} // namespace

void tst_PointerGuard::nothing_changes_while_no_window_shows()
{
    QWidget hidden;
    {
        PointerGuard wait(Qt::WaitCursor);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        // A window that shows meanwhile gets no pointer that nobody would restore.
        hidden.show();
    }
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

void tst_PointerGuard::inner_guard_keeps_the_outer_pointer()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    {
        PointerGuard wait(Qt::WaitCursor);
        QCOMPARE(Shown(), Qt::WaitCursor);
        {
            PointerGuard busy(Qt::BusyCursor);
            QCOMPARE(Shown(), Qt::WaitCursor);
        }
        QCOMPARE(Shown(), Qt::WaitCursor);
    }
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    {
        PointerGuard busy(Qt::BusyCursor);
        QCOMPARE(Shown(), Qt::BusyCursor);
    }
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    // Preparing a pointer shows it nowhere.
    PointerGuard::Prepare(Qt::WaitCursor);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    QVERIFY(!window.testAttribute(Qt::WA_SetCursor));
}

QTEST_MAIN(tst_PointerGuard)
#include "tst_PointerGuard.moc"
