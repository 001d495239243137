#include "frame/Application.h"
#include "settings/SettingsStore.h"
#include "document/EditBuffer.h"
#include "preview/PreviewBrowser.h"
#include "editor/PreviewPane.h"
#include "support/DocumentWindows.h"
#include "support/LoopbackHttpServer.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>

#include <sys/stat.h>

// The preview pane with the real browser module: files written, addresses loaded, requests
// that reach a server, and the silent mode.
class tst_PreviewPane : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void untitled_preview_file_holds_the_text_data();
    void untitled_preview_file_holds_the_text();
    void comment_before_the_declaration_breaks_xml();
    void first_refresh_through_a_server_adds_the_slash_data();
    void first_refresh_through_a_server_adds_the_slash();
    void typing_refreshes_once_per_delay();
    void refresh_delay_zero_waits_for_the_button();
    void followed_link_gives_way_to_the_preview_data();
    void followed_link_gives_way_to_the_preview();
    void preview_follows_the_document_after_its_first_save();
    void page_dialogs_stay_silent();
    void preview_file_beside_the_document_data();
    void preview_file_beside_the_document();
    void preview_file_is_no_wider_open_than_the_document_data();
    void preview_file_is_no_wider_open_than_the_document();
    void text_before_the_doctype_shows_data();
    void text_before_the_doctype_shows();
    void pane_layout_follows_alt_base_url_data();
    void pane_layout_follows_alt_base_url();

private:
    frmPad *OpenWebFile(const QString &name, const QByteArray &contents);
    static QWidget *View(frmPad *document);
    static QString Title(frmPad *document) { return View(document)->property("title").toString(); }
    static QUrl Url(frmPad *document) { return View(document)->property("url").toUrl(); }
    static void SetText(frmPad *document, const QString &text);

    std::unique_ptr<MainWindowFixture> fixture;
    std::unique_ptr<LoopbackHttpServer> server;
};

void tst_PreviewPane::initTestCase()
{
    QCoreApplication::addLibraryPath(QStringLiteral(KORVEL_PREVIEW_DIR));
}

void tst_PreviewPane::init()
{
    fixture = std::make_unique<MainWindowFixture>();
    server = std::make_unique<LoopbackHttpServer>();
    server->Serve(QStringLiteral("/app/"), fixture->environment.Folder());
    SettingsStore::Program().SaveSetting(QStringLiteral("Web"), QStringLiteral("RefreshDelay"), QStringLiteral("100"));
}

void tst_PreviewPane::cleanup()
{
    fixture.reset();
    server.reset();
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

frmPad *tst_PreviewPane::OpenWebFile(const QString &name, const QByteArray &contents)
{
    return OpenFile(fixture->environment.WriteFile(name, contents));
}

QWidget *tst_PreviewPane::View(frmPad *document)
{
    PreviewBrowser *browser = document->picPreview()->Browser();
    return browser ? browser->Widget() : nullptr;
}

void tst_PreviewPane::SetText(frmPad *document, const QString &text)
{
    document->Buffer().SetSelection(0, document->Buffer().Length());
    document->Buffer().ReplaceSelection(text);
}

void tst_PreviewPane::untitled_preview_file_holds_the_text_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QByteArray>("expected"); // PATH stands for the file's own path
    QTest::addColumn<QString>("title");
    QTest::newRow("bare_text_gets_an_html_line")
        << "<title>bare</title>\r\n<p>hi</p>" << ".tmp.htm"
        << QByteArray("<html>\n<!--Temporary File [PATH] created by Korvel-->\n<title>bare</title>\n<p>hi</p>\n") << "bare";
    QTest::newRow("html_tag_in_any_case_needs_no_line")
        << "<HTML><title>upper</title></HTML>" << ".tmp.htm"
        << QByteArray("<!--Temporary File [PATH] created by Korvel-->\n<HTML><title>upper</title></HTML>\n") << "upper";
    QTest::newRow("doctype_needs_no_line")
        << "<!DocType html><title>doctype</title>" << ".tmp.htm"
        << QByteArray("<!--Temporary File [PATH] created by Korvel-->\n<!DocType html><title>doctype</title>\n") << "doctype";
    // The comment goes after the declaration: before it, the page would not be XML at all.
    QTest::newRow("xml_declaration_stays_first")
        << "<?xml version=\"1.0\"?>\r\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>xml</title></head></html>"
        << ".tmp.xml"
        << QByteArray("<?xml version=\"1.0\"?>\n<!--Temporary File [PATH] created by Korvel-->\n"
                      "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>xml</title></head></html>\n")
        << "xml";
}

void tst_PreviewPane::untitled_preview_file_holds_the_text()
{
    QFETCH(QString, text);
    QFETCH(QString, suffix);
    QFETCH(QByteArray, expected);
    QFETCH(QString, title);
    frmPad *document = ShowUntitledDocument(DocumentEnvironment::Web);
    SetText(document, text);
    document->SetPreviewState(PreviewLayout::Horizontal);

    const QString path = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) + QStringLiteral("/korvel/temp")
                         + QString::number(document->ID()) + suffix;
    QCOMPARE(fixture->environment.ReadFile(path), expected.replace("PATH", path.toUtf8()));
    QVERIFY(View(document) != nullptr);
    // The browser shows that file, read without error: the title comes from the text.
    QTRY_COMPARE(Title(document), title);
    QVERIFY(!Url(document).isLocalFile());
    QCOMPARE(Url(document).path(), QStringLiteral("/temp") + QString::number(document->ID()) + suffix);
    QTRY_VERIFY(!document->picPreview()->Browser()->Busy());
}

void tst_PreviewPane::comment_before_the_declaration_breaks_xml()
{
    // The order the mend avoids, shown to fail, so the title check above means something:
    // here the document's own comment comes before its declaration.
    frmPad *document = ShowUntitledDocument(DocumentEnvironment::Web);
    SetText(document, QStringLiteral("<!--note-->\r\n<?xml version=\"1.0\"?>\r\n"
                                     "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>xml</title></head></html>"));
    document->SetPreviewState(PreviewLayout::Horizontal);
    QTRY_VERIFY(Url(document).path().endsWith(QLatin1String(".tmp.xml")));
    QTRY_VERIFY(!Title(document).isEmpty() && !document->picPreview()->Browser()->Busy());
    QVERIFY(Title(document) != QStringLiteral("xml"));
}

void tst_PreviewPane::first_refresh_through_a_server_adds_the_slash_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("requested");
    QTest::newRow("jsp_page") << "index.jsp" << "/app/index.tmp.jsp";
    // Built as a URL: "#", "?", "%" and blanks would otherwise cut or change the name.
    QTest::newRow("name_with_url_characters") << "my page #1?%.jsp" << "/app/my%20page%20%231%3F%25.tmp.jsp";
}

void tst_PreviewPane::first_refresh_through_a_server_adds_the_slash()
{
    QFETCH(QString, name);
    QFETCH(QString, requested);
    frmPad *document = OpenWebFile(name, "<title>served</title>");
    QVERIFY(document != nullptr);
    QVERIFY(document->picPreview()->txtPreview()->isEnabled());
    document->picPreview()->txtPreview()->setText(server->Address() + QStringLiteral("/app"));
    document->SetPreviewState(PreviewLayout::Vertical);

    QCOMPARE(document->picPreview()->txtPreview()->text(), server->Address() + QStringLiteral("/app/"));
    QTRY_COMPARE(Title(document), QStringLiteral("served"));
    QCOMPARE(server->RequestsFor(QStringLiteral("/app/")).size(), 1);
    QCOMPARE(server->RequestsFor(QStringLiteral("/app/")).constFirst().path, requested);
}

void tst_PreviewPane::typing_refreshes_once_per_delay()
{
    SettingsStore::Program().SaveSetting(QStringLiteral("Web"), QStringLiteral("RefreshDelay"), QStringLiteral("600"));
    frmPad *document = OpenWebFile(QStringLiteral("typed.html"), "<title>typed</title>");
    document->picPreview()->txtPreview()->setText(server->Address() + QStringLiteral("/app/"));
    document->SetPreviewState(PreviewLayout::Horizontal);
    QTRY_COMPARE(server->RequestsFor(QStringLiteral("/app/")).size(), 1);

    document->Text1()->moveCursor(QTextCursor::End);
    QTest::keyClick(document->Text1(), Qt::Key_A);
    QVERIFY(document->tmrUpdate().isActive());
    QTRY_VERIFY(document->tmrUpdate().remainingTime() < 300);
    // More typing while the timer runs does not put the refresh off.
    QTest::keyClicks(document->Text1(), QStringLiteral("bcde"));
    QVERIFY(document->tmrUpdate().remainingTime() < 300);

    QTRY_COMPARE(server->RequestsFor(QStringLiteral("/app/")).size(), 2);
    QVERIFY(!document->tmrUpdate().isActive());
    QVERIFY(server->RequestsFor(QStringLiteral("/app/")).at(1).served.contains("<title>typed</title>abcde"));
    // The next request comes from the button, not from a second timer refresh.
    document->picPreview()->cmdPreview()->click();
    QTRY_COMPARE(server->RequestsFor(QStringLiteral("/app/")).size(), 3);
    QCOMPARE(server->RequestsFor(QStringLiteral("/app/")).at(1).path, QStringLiteral("/app/typed.tmp.html"));
}

void tst_PreviewPane::refresh_delay_zero_waits_for_the_button()
{
    SettingsStore::Program().SaveSetting(QStringLiteral("Web"), QStringLiteral("RefreshDelay"), QStringLiteral("0"));
    frmPad *document = OpenWebFile(QStringLiteral("still.html"), "<title>still</title>");
    document->picPreview()->txtPreview()->setText(server->Address() + QStringLiteral("/app/"));
    document->SetPreviewState(PreviewLayout::Horizontal);
    QTRY_COMPARE(Title(document), QStringLiteral("still"));

    document->Text1()->moveCursor(QTextCursor::End);
    QTest::keyClicks(document->Text1(), QStringLiteral("<title>"));
    QVERIFY(!document->tmrUpdate().isActive());
    QCOMPARE(server->RequestsFor(QStringLiteral("/app/")).size(), 1);
    QVERIFY(!fixture->environment.ReadFile(fixture->environment.Folder() + QStringLiteral("still.tmp.html")).contains("<title><title>"));

    QTest::keyClick(document->picPreview()->txtPreview(), Qt::Key_Return); // Enter clicks the button
    QTRY_COMPARE(server->RequestsFor(QStringLiteral("/app/")).size(), 2);
    QVERIFY(server->RequestsFor(QStringLiteral("/app/")).at(1).served.contains("<title>still</title><title>"));
}

void tst_PreviewPane::followed_link_gives_way_to_the_preview_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("same_window") << QByteArray();
    // A new window is the preview itself.
    QTest::newRow("new_window") << QByteArray(" target=\"_blank\"");
}

void tst_PreviewPane::followed_link_gives_way_to_the_preview()
{
    QFETCH(QByteArray, target);
    fixture->environment.WriteFile(QStringLiteral("other.html"), "<title>other</title>");
    frmPad *document = OpenWebFile(
        QStringLiteral("links.html"),
        "<title>links</title><a href=\"other.html\"" + target + " style=\"display:block;width:100%;height:2000px\">away</a>");
    document->SetPreviewState(PreviewLayout::Horizontal);
    document->SubWindow()->resize(800, 600);
    QTRY_COMPARE(Title(document), QStringLiteral("links"));
    QTRY_VERIFY(!document->picPreview()->Browser()->Busy());
    QCOMPARE(document->picPreview()->Tag(), PreviewTag::Reload);

    QWidget *surface = View(document)->focusProxy() ? View(document)->focusProxy() : View(document);
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(40, 40));
    QTRY_COMPARE(Title(document), QStringLiteral("other"));
    QCOMPARE(document->picPreview()->Tag(), PreviewTag::Navigate);

    QTest::keyClick(document->Text1(), Qt::Key_Space);
    QTRY_COMPARE(Title(document), QStringLiteral("links"));
    QCOMPARE(document->picPreview()->Tag(), PreviewTag::Reload);
}

void tst_PreviewPane::preview_follows_the_document_after_its_first_save()
{
    frmPad *document = ShowUntitledDocument(DocumentEnvironment::Web);
    SetText(document, QStringLiteral("<title>before</title>"));
    document->SetPreviewState(PreviewLayout::Horizontal);
    QTRY_COMPARE(Title(document), QStringLiteral("before"));
    QVERIFY(!document->picPreview()->txtPreview()->isEnabled());

    const QString path = fixture->environment.Folder() + QStringLiteral("saved.html");
    QVERIFY(document->WriteDocumentFile(path));
    QVERIFY(document->picPreview()->txtPreview()->isEnabled());
    QVERIFY(document->picPreview()->lblPreview()->isEnabled());
    SetText(document, QStringLiteral("<title>after</title>"));
    QTRY_COMPARE(Title(document), QStringLiteral("after"));
    QCOMPARE(Url(document).path(), QStringLiteral("/saved.tmp.html"));
}

void tst_PreviewPane::page_dialogs_stay_silent()
{
    frmPad *document = ShowUntitledDocument(DocumentEnvironment::Web);
    SetText(document, QStringLiteral("<title>start</title><script>alert('a'); confirm('c'); prompt('p');"
                                     "console.log('l'); document.title = 'after';</script>"));
    document->SetPreviewState(PreviewLayout::Horizontal);
    // A dialog would hold the script until it closed: the title shows the script went on.
    QTRY_COMPARE(Title(document), QStringLiteral("after"));
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows)
        QVERIFY2(!(window->isVisible() && qobject_cast<const QDialog *>(window)), qPrintable(window->objectName()));
}

void tst_PreviewPane::preview_file_beside_the_document_data()
{
    QTest::addColumn<QByteArray>("existing"); // "" for no file there before
    QTest::addColumn<bool>("ours");
    QTest::newRow("new_preview_file_is_removed_on_close") << QByteArray() << true;
    QTest::newRow("users_own_file_is_left_alone") << QByteArray("<p>my own page</p>\n") << false;
}

void tst_PreviewPane::preview_file_beside_the_document()
{
    QFETCH(QByteArray, existing);
    QFETCH(bool, ours);
    const QString preview = fixture->environment.Folder() + QStringLiteral("page.tmp.html");
    if (!existing.isEmpty())
        fixture->environment.WriteFile(QStringLiteral("page.tmp.html"), existing);
    frmPad *document = OpenWebFile(QStringLiteral("page.html"), "<title>page</title>");
    document->SetPreviewState(PreviewLayout::Horizontal);
    QTRY_VERIFY(!Title(document).isEmpty());
    QCOMPARE(fixture->environment.ReadFile(preview).contains("<title>page</title>"), ours);

    document->SubWindow()->close();
    QTRY_VERIFY(Application::Current().Documents().IsEmpty());
    QCOMPARE(QFile::exists(preview), !ours);
    if (!ours)
        QCOMPARE(fixture->environment.ReadFile(preview), existing);
}

void tst_PreviewPane::preview_file_is_no_wider_open_than_the_document_data()
{
    QTest::addColumn<int>("document"); // the document file's permission bits, -1 for untitled
    QTest::addColumn<int>("before");   // an earlier preview file's, -1 for none
    QTest::addColumn<int>("expected");
    QTest::newRow("private_document") << 0600 << -1 << 0600;
    QTest::newRow("group_readable_document") << 0640 << -1 << 0640;
    QTest::newRow("world_readable_document") << 0644 << -1 << 0644;
    QTest::newRow("earlier_preview_made_private") << 0600 << 0644 << 0600;
    // The owner rewrites the preview at every refresh, so it stays writable for the owner.
    QTest::newRow("read_only_document") << 0440 << -1 << 0640;
    QTest::newRow("untitled_document") << -1 << -1 << 0600;
}

void tst_PreviewPane::preview_file_is_no_wider_open_than_the_document()
{
    QFETCH(int, document);
    QFETCH(int, before);
    QFETCH(int, expected);
    const QString folder = fixture->environment.Folder();
    QString preview = folder + QStringLiteral("secret.tmp.html");
    if (before >= 0) {
        fixture->environment.WriteFile(QStringLiteral("secret.tmp.html"),
                                       "<!--Temporary File [" + preview.toUtf8() + "] created by Korvel-->\n");
        QCOMPARE(::chmod(QFile::encodeName(preview).constData(), before), 0);
    }
    frmPad *pad = nullptr;
    if (document >= 0) {
        const QString path = fixture->environment.WriteFile(QStringLiteral("secret.html"), "<title>secret</title>");
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), document), 0);
        pad = OpenWebFile(QStringLiteral("secret.html"), "<title>secret</title>");
    } else {
        pad = ShowUntitledDocument(DocumentEnvironment::Web);
        SetText(pad, QStringLiteral("<title>secret</title>"));
        preview = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) + QStringLiteral("/korvel/temp")
                  + QString::number(pad->ID()) + QStringLiteral(".tmp.htm");
    }
    QVERIFY(pad != nullptr);
    pad->SetPreviewState(PreviewLayout::Horizontal);
    QTRY_COMPARE(Title(pad), QStringLiteral("secret"));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(preview).constData(), &status), 0);
    QCOMPARE(static_cast<int>(status.st_mode & 07777), expected);
}

void tst_PreviewPane::text_before_the_doctype_shows_data()
{
    QTest::addColumn<QString>("name"); // "" for an untitled document
    QTest::newRow("untitled") << "";
    QTest::newRow("html_file") << "typed.html";
    QTest::newRow("jsp_file") << "typed.jsp";
}

void tst_PreviewPane::text_before_the_doctype_shows()
{
    QFETCH(QString, name);
    // The page puts what its body shows into its title.
    const QString page = QStringLiteral("<!DOCTYPE html>\r\n<html><head><title>page</title></head><body><p>after</p>"
                                        "<script>document.title = document.body.innerText;</script></body></html>");
    frmPad *document = name.isEmpty() ? ShowUntitledDocument(DocumentEnvironment::Web) : OpenWebFile(name, page.toUtf8());
    QVERIFY(document != nullptr);
    document->SetEnvironment(DocumentEnvironment::Web);
    SetText(document, page);
    document->SetPreviewState(PreviewLayout::Horizontal);
    QTRY_COMPARE(Title(document), QStringLiteral("after"));

    // Typed at the very start, the words come before the doctype in the preview file too.
    document->Buffer().SetSelection(0, 0);
    document->Buffer().ReplaceSelection(QStringLiteral("typed words "));
    QTRY_VERIFY(Title(document).startsWith(QLatin1String("typed words")));
    QVERIFY(Title(document).contains(QLatin1String("after")));
}

void tst_PreviewPane::pane_layout_follows_alt_base_url_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("fields");
    QTest::newRow("default_shows_the_fields") << QString() << true;
    QTest::newRow("off_gives_the_pane_to_the_browser") << "False" << false;
}

void tst_PreviewPane::pane_layout_follows_alt_base_url()
{
    QFETCH(QString, setting);
    QFETCH(bool, fields);
    if (!setting.isEmpty())
        SettingsStore::Program().SaveSetting(QStringLiteral("Web"), QStringLiteral("AltBaseURL"), setting);
    frmPad *document = ShowUntitledDocument(DocumentEnvironment::Web);
    document->SetPreviewState(PreviewLayout::Vertical);
    PreviewPane *pane = document->picPreview();
    QCOMPARE(pane->txtPreview()->isVisibleTo(pane), fields);
    QCOMPARE(pane->cmdPreview()->isVisibleTo(pane), fields);
    QCOMPARE(pane->cmdPreview()->geometry().right(), pane->width() - 1);
    QCOMPARE(pane->txtPreview()->geometry().right() + 1 + 8, pane->cmdPreview()->x());
    const int top = fields ? 32 : 0;
    QCOMPARE(View(document)->geometry(), QRect(0, top, pane->width(), pane->height() - top));
}

QTEST_MAIN(tst_PreviewPane)
#include "tst_PreviewPane.moc"
