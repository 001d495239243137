#include "document/EditBuffer.h"
#include "support/LoadedPreview.h"
#include "support/ModalAnswer.h"
#include "support/RealDrag.h"

#include <QStandardPaths>

#include <algorithm>

// Drops from another program on a real X server, as from a file manager: files open as
// documents wherever on a document window they land, the web preview included, and what
// cannot be opened is said only after the drop has ended, one box at a time.
class tst_RealDrops : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void files_dropped_on_the_preview_open_in_order();
    void text_dropped_on_the_preview_goes_nowhere();
    void unopenable_dropped_files_are_reported_after_the_drop();

private:
    static QPoint Middle(const QWidget *widget) { return widget->mapToGlobal(widget->rect().center()); }
};

void tst_RealDrops::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on an X server (with-xvfb.sh)");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool");
    QCoreApplication::addLibraryPath(QStringLiteral(KORVEL_PREVIEW_DIR));
}

void tst_RealDrops::files_dropped_on_the_preview_open_in_order()
{
    MainWindowFixture fixture;
    frmPad *document = ShowLoadedPreview(fixture, "<title>page</title><p>words</p>");
    QVERIFY(document != nullptr && QTest::qWaitForWindowExposed(&fixture.window));
    QWidget *view = document->picPreview()->Browser()->Widget();
    const QUrl shown = view->property("url").toUrl();
    const QString text = document->Buffer().Text();
    const QStringList paths{fixture.environment.WriteFile(QStringLiteral("one.java"), "class One {}\n"),
                            fixture.environment.WriteFile(QStringLiteral("two.txt"), "two\n")};

    RealDrag drag(paths);
    QVERIFY(drag.DropAt(Middle(view)));
    QTRY_COMPARE(Application::Current().Documents().All().size(), 3);
    QCOMPARE(Application::Current().Documents().All().at(1)->Caption(), paths.at(0));
    QCOMPARE(Application::Current().Documents().All().at(2)->Caption(), paths.at(1));
    QTRY_VERIFY(drag.Finished());
    QCOMPARE(view->property("url").toUrl(), shown);
    QCOMPARE(document->Buffer().Text(), text);
}

void tst_RealDrops::text_dropped_on_the_preview_goes_nowhere()
{
    MainWindowFixture fixture;
    // A text field as large as the page, which would take dropped text and say so in the title.
    frmPad *document = ShowLoadedPreview(fixture,
                                         "<title>page</title><body style=\"margin:0\">"
                                         "<textarea style=\"width:100%;height:100vh\" "
                                         "oninput=\"document.title = this.value\"></textarea></body>");
    QVERIFY(document != nullptr && QTest::qWaitForWindowExposed(&fixture.window));
    QWidget *view = document->picPreview()->Browser()->Widget();
    const QString text = document->Buffer().Text();

    RealDrag drag({QStringLiteral("text:dragged")});
    QVERIFY(drag.DropAt(Middle(view)));
    QTRY_VERIFY(drag.Action() != -1);
    QCOMPARE(drag.Action(), static_cast<int>(Qt::IgnoreAction));
    QCOMPARE(view->property("title").toString(), QStringLiteral("page"));
    QCOMPARE(document->Buffer().Text(), text);
    QCOMPARE(Application::Current().Documents().All().size(), 1);
}

void tst_RealDrops::unopenable_dropped_files_are_reported_after_the_drop()
{
    MainWindowFixture fixture;
    frmPad *document = OpenFocused(fixture, fixture.environment.WriteFile(QStringLiteral("open.txt"), "open\n"));
    QVERIFY(document != nullptr);
    const QByteArray large(32001, 'x');
    const QStringList paths{fixture.environment.WriteFile(QStringLiteral("large1.txt"), large),
                            fixture.environment.WriteFile(QStringLiteral("small.txt"), "small\n"),
                            fixture.environment.WriteFile(QStringLiteral("large2.txt"), large)};

    RealDrag drag(paths);
    // What was so as each box came: whether the drag had ended (its end may still be on its
    // way to the source, but a drop held up by the box never ends while the box is up), the
    // message boxes on the screen and the documents open.
    QList<bool> dragEnded;
    QList<int> boxesShown;
    QList<qsizetype> documentsOpen;
    const auto answer = [&](QMessageBox *box) {
        dragEnded.append(QTest::qWaitFor([&drag] { return drag.Finished(); }, 3000));
        const QWidgetList windows = QApplication::topLevelWidgets();
        boxesShown.append(std::count_if(windows.cbegin(), windows.cend(), [](const QWidget *window) {
            return qobject_cast<const QMessageBox *>(window) && window->isVisible();
        }));
        documentsOpen.append(Application::Current().Documents().All().size());
        box->button(QMessageBox::Ok)->click();
    };
    WhenModal<QMessageBox>([&](QMessageBox *box) {
        answer(box);
        WhenModal<QMessageBox>(answer);
    });
    QVERIFY(drag.DropAt(Middle(document->Text1()->viewport())));
    QTRY_COMPARE(dragEnded.size(), 2);
    QCOMPARE(dragEnded, QList<bool>({true, true}));
    QCOMPARE(boxesShown, QList<int>({1, 1}));
    QCOMPARE(documentsOpen, QList<qsizetype>({1, 2})); // in the order of the drop
    QCOMPARE(Application::Current().Documents().All().at(1)->Caption(), paths.at(1));
}

QTEST_MAIN(tst_RealDrops)
#include "tst_RealDrops.moc"
