#include "frame/Application.h"
#include "settings/SettingsStore.h"
#include "javatools/frmViewApplet.h"
#include "support/DocumentWindows.h"
#include "support/ModalAnswer.h"
#include "support/StubOpener.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

// The View Applet dialog on a real applet source in a package folder, with a stub xdg-open.
class tst_frmViewApplet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void fresh_applet_writes_the_defaults_and_opens_the_page();
    void existing_page_fills_the_fields();
    void unfinished_parameter_answers_data();
    void unfinished_parameter_answers();
    void delete_removes_every_selected_item();
    void boxes_drop_the_characters_they_do_not_take();
    void enter_presses_ok_or_add();
    void invalid_class_names_write_nothing_data();
    void invalid_class_names_write_nothing();
    void users_own_page_is_replaced_only_when_allowed_data();
    void users_own_page_is_replaced_only_when_allowed();
    void browser_failure_names_the_page();
    void edit_html_file_writes_a_new_page_and_opens_it();

private:
    frmPad *OpenApplet(const QByteArray &source = "package com.example;\r\npublic class Clock extends Applet {\r\n}\r\n");
    QString PagePath() const { return fixture->environment.Folder() + QStringLiteral("Clock.html"); }
    QByteArray Page() const { return fixture->environment.ReadFile(PagePath()); }

    std::unique_ptr<MainWindowFixture> fixture;
    std::unique_ptr<StubOpener> opener;
};

void tst_frmViewApplet::init()
{
    fixture = std::make_unique<MainWindowFixture>();
    opener = std::make_unique<StubOpener>();
}

void tst_frmViewApplet::cleanup()
{
    opener.reset();
    fixture.reset();
}

frmPad *tst_frmViewApplet::OpenApplet(const QByteArray &source)
{
    return OpenFile(fixture->environment.WriteFile(QStringLiteral("com/example/Clock.java"), source));
}

void tst_frmViewApplet::fresh_applet_writes_the_defaults_and_opens_the_page()
{
    frmViewApplet dialog(OpenApplet());
    QCOMPARE(dialog.txtClass()->text(), QStringLiteral("com.example.Clock"));
    QCOMPARE(dialog.PageDirectory(), fixture->environment.Folder());
    QCOMPARE(dialog.PageFileName(), QStringLiteral("Clock.html"));
    QVERIFY(!dialog.PageExisted() && !dialog.PageChanged());
    dialog.cmdOK()->click();

    QCOMPARE(Page(), QByteArray("<html>\n<title>Clock</title>\n<body>\n<applet code=\"com.example.Clock.class\" "
                                "width=\"300\" height=\"300\">\n</applet>\n</body>\n</html>\n"));
    QCOMPARE(opener->Opened(), QStringList{PagePath()});
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_frmViewApplet::existing_page_fills_the_fields()
{
    fixture->environment.WriteFile(QStringLiteral("Clock.html"),
                                   "<APPLET CODE=\"com.example.Clock.class\" ARCHIVE=\"clock.jar\" WIDTH=\"450\" "
                                   "HEIGHT=\"abc\">\r\n<PARAM NAME=\"speed\" VALUE=\"5\">\r\n</APPLET>\r\n");
    frmViewApplet dialog(OpenApplet());
    QVERIFY(dialog.PageExisted());
    QVERIFY(!dialog.PageChanged());
    QCOMPARE(dialog.txtArchive()->text(), QStringLiteral("clock.jar"));
    QCOMPARE(dialog.txtWidth()->text(), QStringLiteral("450"));
    QCOMPARE(dialog.txtHeight()->text(), QStringLiteral("300"));
    QCOMPARE(dialog.lstParameters()->count(), 1);
    QCOMPARE(dialog.lstParameters()->item(0)->text(), QStringLiteral("name=\"speed\" value=\"5\""));

    // Unchanged, the page is opened as it is.
    const QByteArray before = Page();
    dialog.cmdOK()->click();
    QCOMPARE(Page(), before);
    QCOMPARE(opener->Opened(), QStringList{PagePath()});
}

void tst_frmViewApplet::unfinished_parameter_answers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("withParameter");
    QTest::newRow("yes_adds_it") << int(QMessageBox::Yes) << true << true;
    QTest::newRow("no_drops_it") << int(QMessageBox::No) << true << false;
    QTest::newRow("cancel_stays_in_the_dialog") << int(QMessageBox::Cancel) << false << false;
}

void tst_frmViewApplet::unfinished_parameter_answers()
{
    QFETCH(int, answer);
    QFETCH(bool, written);
    QFETCH(bool, withParameter);
    frmViewApplet dialog(OpenApplet());
    dialog.show();
    dialog.txtName()->setText(QStringLiteral("speed"));
    dialog.txtValue()->setText(QStringLiteral("5"));
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AnswerMessageBox(QMessageBox::StandardButton(answer), &text, &icon);
    dialog.cmdOK()->click();

    QCOMPARE(text, QStringLiteral("You did not finish adding the parameter [NAME=\"speed\"  VALUE=\"5\"] to the "
                                  "list.\nWould you like to do so now?"));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(QFile::exists(PagePath()), written);
    QCOMPARE(Page().contains("<param NAME=\"speed\" VALUE=\"5\">"), withParameter);
    QCOMPARE(dialog.isVisible(), !written);
    if (!written)
        QCOMPARE(dialog.focusWidget(), dialog.txtName());
}

void tst_frmViewApplet::delete_removes_every_selected_item()
{
    frmViewApplet dialog(OpenApplet());
    dialog.show();
    for (const char *name : {"first", "second", "third"}) {
        dialog.txtName()->setText(QString::fromLatin1(name));
        dialog.cmdAdd()->click();
    }
    QCOMPARE(dialog.lstParameters()->item(1)->text(), QStringLiteral("NAME=\"second\" VALUE=\"\""));
    QVERIFY(!dialog.cmdAdd()->isEnabled());
    dialog.lstParameters()->item(0)->setSelected(true);
    dialog.lstParameters()->item(2)->setSelected(true);
    QVERIFY(dialog.cmdRemove()->isEnabled());
    QTest::keyClick(dialog.lstParameters(), Qt::Key_Delete);
    QCOMPARE(dialog.lstParameters()->count(), 1);
    QCOMPARE(dialog.lstParameters()->item(0)->text(), QStringLiteral("NAME=\"second\" VALUE=\"\""));
    QVERIFY(!dialog.cmdRemove()->isEnabled());
    QVERIFY(dialog.PageChanged());
}

void tst_frmViewApplet::boxes_drop_the_characters_they_do_not_take()
{
    frmViewApplet dialog(OpenApplet());
    dialog.show();
    dialog.txtWidth()->clear();
    QTest::keyClicks(dialog.txtWidth(), QStringLiteral("4a5-0 "));
    QCOMPARE(dialog.txtWidth()->text(), QStringLiteral("450"));
    QTest::keyClick(dialog.txtWidth(), Qt::Key_Backspace);
    QCOMPARE(dialog.txtWidth()->text(), QStringLiteral("45"));
    dialog.txtClass()->clear();
    QTest::keyClicks(dialog.txtClass(), QStringLiteral("my_pkg.Clock$2/x"));
    QCOMPARE(dialog.txtClass()->text(), QStringLiteral("mypkg.Clock2x"));
    QVERIFY(dialog.PageChanged());
}

void tst_frmViewApplet::enter_presses_ok_or_add()
{
    frmViewApplet dialog(OpenApplet());
    dialog.show();
    dialog.txtName()->setText(QStringLiteral("speed"));
    QTest::keyClick(dialog.txtName(), Qt::Key_Return);
    QCOMPARE(dialog.lstParameters()->count(), 1);
    QCOMPARE(dialog.txtName()->text(), QString());
    QTest::keyClick(dialog.txtHeight(), Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(opener->Opened(), QStringList{PagePath()});
}

void tst_frmViewApplet::invalid_class_names_write_nothing_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("typed"); // "" keeps the name read from the source
    QTest::newRow("dot_dot_from_the_source") << QByteArray("public class .. {\r\n}\r\n") << QString();
    QTest::newRow("slash_from_the_source") << QByteArray("public class x/../../evil {\r\n}\r\n") << QString();
    QTest::newRow("emptied_class_box") << QByteArray("public class Clock {\r\n}\r\n") << "-";
}

void tst_frmViewApplet::invalid_class_names_write_nothing()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, typed);
    frmViewApplet dialog(OpenApplet(source));
    dialog.show();
    if (!typed.isEmpty())
        dialog.txtClass()->clear();
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AnswerMessageBox(QMessageBox::Ok, &text, &icon);
    dialog.cmdOK()->click();
    QCOMPARE(text, QStringLiteral("Error - Invalid Class Name"));
    QCOMPARE(icon, QMessageBox::Warning);
    QVERIFY(dialog.isVisible());
    QVERIFY(opener->Opened().isEmpty());
    const QStringList written = QDir(fixture->environment.Folder()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(written.isEmpty(), qPrintable(written.join(QLatin1Char(' '))));
}

void tst_frmViewApplet::users_own_page_is_replaced_only_when_allowed_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("no_keeps_the_page") << int(QMessageBox::No) << false;
    QTest::newRow("yes_replaces_it") << int(QMessageBox::Yes) << true;
}

void tst_frmViewApplet::users_own_page_is_replaced_only_when_allowed()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    fixture->environment.WriteFile(QStringLiteral("Clock.html"), "<p>my own page</p>\n");
    frmViewApplet dialog(OpenApplet());
    dialog.show();
    QVERIFY(dialog.PageExisted());
    dialog.txtWidth()->setText(QStringLiteral("200"));
    QString text;
    AnswerMessageBox(QMessageBox::StandardButton(answer), &text);
    dialog.cmdOK()->click();
    QCOMPARE(text, QStringLiteral("The file [") + PagePath()
                       + QStringLiteral("] holds no applet.\nDo you want to replace it with the applet's page?"));
    QCOMPARE(Page().contains("width=\"200\""), replaced);
    QCOMPARE(Page() == QByteArray("<p>my own page</p>\n"), !replaced);
    QCOMPARE(dialog.isVisible(), !replaced);
}

void tst_frmViewApplet::browser_failure_names_the_page()
{
    opener->ExitWith(3);
    frmViewApplet dialog(OpenApplet());
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AnswerMessageBox(QMessageBox::Ok, &text, &icon);
    dialog.cmdOK()->click();
    QCOMPARE(text, QStringLiteral("Korvel was unable to run your default web browser.\nTo view the applet manually, "
                                  "open the file [")
                       + PagePath() + QStringLiteral("] in any Java-enabled web browser."));
    QCOMPARE(icon, QMessageBox::Warning);
}

void tst_frmViewApplet::edit_html_file_writes_a_new_page_and_opens_it()
{
    frmViewApplet dialog(OpenApplet());
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AnswerMessageBox(QMessageBox::Ok, &text, &icon);
    dialog.cmdEdit()->click();
    QVERIFY(text.startsWith(QStringLiteral("To view the applet, click on Tools>View Page.\n")));
    QVERIFY(text.endsWith(QStringLiteral("so that Korvel can accurately interpret them.")));
    QCOMPARE(icon, QMessageBox::Information);
    QVERIFY(Page().contains("<applet code=\"com.example.Clock.class\""));
    QVERIFY(Application::Current().Documents().WithFile(PagePath()) != nullptr);
    QVERIFY(opener->Opened().isEmpty());
}

QTEST_MAIN(tst_frmViewApplet)
#include "tst_frmViewApplet.moc"
