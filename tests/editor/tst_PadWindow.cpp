#include "app/frmMain.h"
#include "document/EditBuffer.h"
#include "editor/PadStatusBar.h"
#include "support/DocumentWindows.h"

#include <QAccessible>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPlainTextEdit>

// How a document window behaves as its user meets it: what may be dropped on it, the sizes
// it takes when it is no longer maximised, and its line and column panel.
class tst_PadWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture = std::make_unique<MainWindowFixture>(); }
    void cleanup() { fixture.reset(); }
    void dragged_text_is_refused();
    void cascade_and_restore_keep_documents_usable();
    void line_and_column_follow_a_template_shortcut();

private:
    std::unique_ptr<MainWindowFixture> fixture;
};

void tst_PadWindow::dragged_text_is_refused()
{
    frmPad *document = ShowUntitledDocument(DocumentEnvironment::Java);
    document->Buffer().ReplaceSelection(QStringLiteral("before"));
    document->SetModified(false);
    QWidget *area = document->Text1()->viewport();
    QMimeData data;
    data.setText(QStringLiteral("dragged text"));
    const QPoint point = area->rect().center();

    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &enter);
    QVERIFY(!enter.isAccepted());
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QVERIFY(!move.isAccepted());
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(document->Buffer().Text(), QStringLiteral("before"));
    QVERIFY(!document->Modified());
}

void tst_PadWindow::cascade_and_restore_keep_documents_usable()
{
    fixture->window.resize(1000, 760);
    frmPad *first = ShowUntitledDocument();
    frmPad *second = ShowUntitledDocument();
    const QSize area = fixture->window.Workspace()->size();
    const auto usable = [area](const QMdiSubWindow *window) {
        return window->width() >= std::min(400, area.width()) && window->height() >= std::min(300, area.height());
    };

    second->Menus().Action("mnuWindowCascade")->trigger();
    for (frmPad *document : {first, second}) {
        QVERIFY(!document->SubWindow()->isMaximized());
        QVERIFY2(usable(document->SubWindow()), qPrintable(QStringLiteral("%1x%2").arg(document->SubWindow()->width()).arg(document->SubWindow()->height())));
    }

    second->SubWindow()->showMaximized();
    second->SubWindow()->showNormal(); // the Restore button
    QVERIFY(usable(second->SubWindow()));
    QVERIFY(second->Text1()->height() > 100);
}

void tst_PadWindow::line_and_column_follow_a_template_shortcut()
{
    frmPad *document = ShowUntitledDocument(DocumentEnvironment::Java);
    fixture->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture->window));
    document->Text1()->setFocus();
    QLabel *panel = document->StatusBar()->Panel(StatusPanel::LineColumn);
    QTRY_COMPARE(panel->text(), QStringLiteral("Ln 1 : Col 1"));

    // Ctrl+T inserts the try-catch block and leaves the caret inside it.
    QTest::keyClick(document->Text1(), Qt::Key_T, Qt::ControlModifier);
    QVERIFY(document->Buffer().Text().startsWith(QStringLiteral("try")));
    const int caret = document->Buffer().SelStart();
    const int line = document->Buffer().LineOfOffset(caret);
    const QString expected = QStringLiteral("Ln %1 : Col %2").arg(line + 1).arg(caret - document->Buffer().LineStart(line) + 1);
    QVERIFY(expected != QStringLiteral("Ln 1 : Col 1"));
    QTRY_COMPARE(panel->text(), expected);

    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(panel);
    QVERIFY(reader);
    QCOMPARE(reader->text(QAccessible::Name), expected);
}

QTEST_MAIN(tst_PadWindow)
#include "tst_PadWindow.moc"
