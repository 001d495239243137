#include "app/BrowserCommands.h"
#include "settings/MakerWebPage.h"
#include "app/frmAbout.h"
#include "document/EditBuffer.h"
#include "support/DocumentWindows.h"
#include "support/ModalAnswer.h"
#include "support/StubOpener.h"

#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// Opening documentation, pages and the program's web page through a stub xdg-open first on
// PATH, which records its argument and exits with the status the test chooses.
class tst_BrowserCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void online_help_opens_or_offers_the_clipboard_data();
    void online_help_opens_or_offers_the_clipboard();
    void view_page_saves_first_then_opens_the_file();
    void view_page_stops_when_save_as_is_cancelled();
    void view_page_offers_the_path_when_no_browser_starts();
    void about_box_shows_the_version_and_falls_back_on_the_clipboard();
    void help_commands_reach_the_browser();

private:
    void OpenerExits(int status) { opener->ExitWith(status); }
    QStringList Opened() const { return opener->Opened(); }

    std::unique_ptr<StubOpener> opener;
};

void tst_BrowserCommands::init()
{
    opener.reset(); // the one before puts PATH back first
    opener = std::make_unique<StubOpener>();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
}

void tst_BrowserCommands::online_help_opens_or_offers_the_clipboard_data()
{
    QTest::addColumn<bool>("servlet");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<int>("answer"); // the button pressed on the clipboard offer
    QTest::addColumn<QString>("clipboard");
    const QString java = QStringLiteral("https://docs.oracle.com/j2se/1.5.0/docs/api/");
    const QString servlet = QStringLiteral("https://docs.oracle.com/products/servlet/2.2/javadoc/");
    QTest::newRow("java_opens") << false << 0 << 0 << "before";
    QTest::newRow("servlet_opens") << true << 0 << 0 << "before";
    QTest::newRow("java_fails_yes_copies") << false << 3 << int(QMessageBox::Yes) << java;
    QTest::newRow("servlet_fails_yes_copies") << true << 3 << int(QMessageBox::Yes) << servlet;
    QTest::newRow("java_fails_no_leaves_the_clipboard") << false << 3 << int(QMessageBox::No) << "before";
}

void tst_BrowserCommands::online_help_opens_or_offers_the_clipboard()
{
    QFETCH(bool, servlet);
    QFETCH(int, exitStatus);
    QFETCH(int, answer);
    QFETCH(QString, clipboard);
    MainWindowFixture fixture;
    OpenerExits(exitStatus);
    QString text;
    QMessageBox::Icon icon = QMessageBox::Warning;
    if (answer != 0)
        AnswerMessageBox(QMessageBox::StandardButton(answer), &text, &icon);
    ShowOnlineHelp(&fixture.window, servlet);

    QCOMPARE(Opened(), QStringList{OnlineDocumentationAddress(servlet)});
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    if (answer != 0) {
        QCOMPARE(text, QStringLiteral("Korvel was unable to run your default web browser.\nWould you like Korvel to "
                                      "place the URL on your clipboard so you can manually start the Online ")
                           + (servlet ? QStringLiteral("Servlet") : QStringLiteral("Java"))
                           + QStringLiteral(" Documentation?"));
        QCOMPARE(icon, QMessageBox::NoIcon);
    }
}

void tst_BrowserCommands::view_page_saves_first_then_opens_the_file()
{
    MainWindowFixture fixture;
    const QString path = fixture.environment.WriteFile(QStringLiteral("page.html"), "<p>old</p>\n");
    frmPad *document = OpenFile(path);
    document->Buffer().SetSelection(0, document->Buffer().Length());
    document->Buffer().ReplaceSelection(QStringLiteral("<p>new</p>"));
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AnswerMessageBox(QMessageBox::Yes, &text, &icon);
    ViewPage(*document);

    QCOMPARE(text, QStringLiteral("Before you can view the page, the file must be saved.\nSave file now?"));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(fixture.environment.ReadFile(path), QByteArray("<p>new</p>\n"));
    QCOMPARE(Opened(), QStringList{path});
}

void tst_BrowserCommands::view_page_stops_when_save_as_is_cancelled()
{
    MainWindowFixture fixture;
    frmPad *document = ShowUntitledDocument(DocumentEnvironment::Web);
    bool dialogShown = false;
    AnswerMessageBox(QMessageBox::Yes);
    WhenModal<QFileDialog>([&dialogShown](QFileDialog *dialog) {
        dialogShown = true;
        dialog->reject();
    });
    ViewPage(*document);
    QVERIFY(dialogShown);
    QVERIFY(Opened().isEmpty());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void tst_BrowserCommands::view_page_offers_the_path_when_no_browser_starts()
{
    MainWindowFixture fixture;
    const QString path = fixture.environment.WriteFile(QStringLiteral("page.html"), "<p>saved</p>\n");
    frmPad *document = OpenFile(path);
    OpenerExits(3);
    QString text;
    AnswerMessageBox(QMessageBox::Yes, &text);
    ViewPage(*document);
    QCOMPARE(text, QStringLiteral("Korvel was unable to run your default web browser.\nWould you like Korvel to "
                                  "place the URL on your clipboard so you can manually view the page?"));
    QCOMPARE(QGuiApplication::clipboard()->text(), path);
}

void tst_BrowserCommands::about_box_shows_the_version_and_falls_back_on_the_clipboard()
{
    frmAbout about(nullptr, 0, 32);
    QCOMPARE(about.windowTitle(), QStringLiteral("About Korvel"));
    QCOMPARE(about.lblVersion()->text(), QStringLiteral("Version 0.32"));
    QCOMPARE(about.lblLink()->text(), MakerWebPage());
    QVERIFY(about.cmdOK()->isDefault());

    about.OpenLink();
    QCOMPARE(Opened(), QStringList{MakerWebPage()});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    OpenerExits(3);
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    AnswerMessageBox(QMessageBox::Ok, &text, &icon);
    about.show();
    QTest::mouseClick(about.lblLink(), Qt::LeftButton);
    QCOMPARE(text, QStringLiteral("Korvel was unable to run your default web browser.\nThe URL has been copied to your clipboard."));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(QGuiApplication::clipboard()->text(), MakerWebPage());
}

void tst_BrowserCommands::help_commands_reach_the_browser()
{
    MainWindowFixture fixture;
    frmPad *java = OpenFile(fixture.environment.WriteFile(QStringLiteral("Clock.java"), "public class Clock {}\n"));
    QTRY_VERIFY(java->Text1()->hasFocus());
    QTest::keyClick(java->Text1(), Qt::Key_F1);
    QCOMPARE(Opened(), QStringList{OnlineDocumentationAddress(false)});

    const QString page = fixture.environment.WriteFile(QStringLiteral("page.html"), "<p>page</p>\n");
    frmPad *web = OpenFile(page);
    QTRY_VERIFY(web->Text1()->hasFocus());
    QTest::keyClick(web->Text1(), Qt::Key_F9);
    QCOMPARE(Opened().constLast(), page);

    QString version;
    WhenModal<frmAbout>([&version](frmAbout *about) {
        version = about->lblVersion()->text();
        about->cmdOK()->click();
    });
    fixture.window.Menus().Action(QStringLiteral("mnuHelpAbout"))->trigger();
    QCOMPARE(version, QStringLiteral("Version %1.%2").arg(KORVEL_VERSION_MAJOR).arg(KORVEL_VERSION_MINOR));
}

QTEST_MAIN(tst_BrowserCommands)
#include "tst_BrowserCommands.moc"
