#include "document/EditBuffer.h"
#include "support/LoadedPreview.h"
#include "support/RealDrag.h"

#include <QStandardPaths>

// Drops from another program on a real X server, as from a file manager: files open as
// documents wherever on a document window they land, the web preview included.
class tst_RealDrops : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void files_dropped_on_the_preview_open_in_order();
    void text_dropped_on_the_preview_goes_nowhere();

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

QTEST_MAIN(tst_RealDrops)
#include "tst_RealDrops.moc"
