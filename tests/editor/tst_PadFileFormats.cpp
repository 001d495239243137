#include "document/EditBuffer.h"
#include "support/DocumentWindows.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringEncoder>
#include <QTextBlock>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Answers every message box shown while it lives with answer, keeping their texts, so a
// test can also see that no message came.
class MessageWatch : public QObject {
public:
    explicit MessageWatch(QMessageBox::StandardButton answer = QMessageBox::Ok) : button(answer)
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts.append(box->text());
                icons.append(box->icon());
                QAbstractButton *choice = box->button(button);
                (choice ? choice : box->buttons().constFirst())->click();
            }
        });
        timer.start(10);
    }

    QStringList texts;
    QList<QMessageBox::Icon> icons;

private:
    QMessageBox::StandardButton button;
    QTimer timer;
};

// The lines the text area shows: more than the document's lines when a character breaks one.
int ShownLines(frmPad *document)
{
    int lines = 0;
    QTextDocument *text = document->Text1()->document();
    for (QTextBlock block = text->firstBlock(); block.isValid(); block = block.next()) {
        text->documentLayout()->blockBoundingRect(block); // lays the block out
        lines += block.layout()->lineCount();
    }
    return lines;
}

void AppendText(frmPad *document, const QString &text)
{
    document->Buffer().SetSelStart(document->Buffer().Length());
    document->Buffer().ReplaceSelection(text);
}

} // namespace

// What the document window does with files that a plain save would change: it refuses
// binary files, shows unholdable ones read-only, keeps UTF-16 and every character, and
// says when a save changes the encoding.
class tst_PadFileFormats : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;

    TestEnvironment &Files() { return fixture->environment; }

private Q_SLOTS:
    void init();
    void cleanup();
    void binary_file_refused_with_a_message();
    void reserved_characters_survive_the_window_data();
    void reserved_characters_survive_the_window();
    void reserved_characters_copied_and_pasted_as_themselves();
    void utf16_file_edited_and_saved_as_utf16();
    void unholdable_file_shown_read_only();
    void encoding_change_said_once();
    void dangling_link_target_created_only_on_yes_data();
    void dangling_link_target_created_only_on_yes();
};

void tst_PadFileFormats::init()
{
    fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture->window));
}

void tst_PadFileFormats::cleanup()
{
    fixture.reset();
}

void tst_PadFileFormats::binary_file_refused_with_a_message()
{
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01", 20);
    const QString path = Files().WriteFile(QStringLiteral("logo.jsp"), png);
    MessageWatch messages;
    QVERIFY(OpenFile(path) == nullptr);
    QCOMPARE(messages.texts, QStringList{QStringLiteral("The file is not text (PNG image), so it is not opened: ") + path});
    QCOMPARE(messages.icons.value(0), QMessageBox::Warning);
    QVERIFY(Application::Current().Documents().IsEmpty());
    QCOMPARE(Files().ReadFile(path), png);
}

void tst_PadFileFormats::reserved_characters_survive_the_window_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("paragraph_separator") << QByteArray("class A {\xe2\x80\xa9}\n");
    QTest::newRow("frame_marks") << QByteArray("a\xef\xb7\x90" "b\xef\xb7\x91" "c\r\nd\r\n");
    QTest::newRow("line_separator") << QByteArray("a\xe2\x80\xa8" "b\nc\n");
    QTest::newRow("nul_line_separator_and_zero_width_space") << QByteArray("a\0b\xe2\x80\xa8" "c\xef\xbb\xbf" "d\n", 12);
}

void tst_PadFileFormats::reserved_characters_survive_the_window()
{
    QFETCH(QByteArray, bytes);
    const QString path = Files().WriteFile(QStringLiteral("Odd.txt"), bytes);
    frmPad *document = OpenFile(path);
    QVERIFY(document);
    QVERIFY(!document->Text1()->isReadOnly());
    const int lines = document->Buffer().LineCount();
    QCOMPARE(ShownLines(document), lines);

    document->Menus().Action("mnuFileSave")->trigger();
    QCOMPARE(Files().ReadFile(path), bytes);

    // Typed text goes where it is typed and changes nothing else.
    document->Text1()->moveCursor(QTextCursor::End);
    QTest::keyClicks(document->Text1(), QStringLiteral("zz"));
    QVERIFY(document->Modified());
    QCOMPARE(document->Buffer().LineCount(), lines);
    document->Menus().Action("mnuFileSave")->trigger();
    QByteArray expected = bytes;
    expected.insert(expected.lastIndexOf(expected.endsWith("\r\n") ? "\r\n" : "\n"), "zz");
    QCOMPARE(Files().ReadFile(path), expected);
}

void tst_PadFileFormats::reserved_characters_copied_and_pasted_as_themselves()
{
    const QString line = QString::fromUtf8("a\xe2\x80\xa9" "b\xef\xb7\x90" "c\xef\xb7\x91" "d");
    const QString path = Files().WriteFile(QStringLiteral("Odd.txt"), (line + u'\n').toUtf8());
    frmPad *document = OpenFile(path);
    QVERIFY(document);
    QTest::keyClick(document->Text1(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(document->Text1(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), line);

    // What comes in from elsewhere is held as characters too, not as line breaks.
    QGuiApplication::clipboard()->setText(QStringLiteral("|") + line);
    QTest::keyClick(document->Text1(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(document->Text1(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(document->Buffer().LineCount(), 1);
    document->Menus().Action("mnuFileSave")->trigger();
    QCOMPARE(Files().ReadFile(path), (line + u'|' + line + u'\n').toUtf8());
}

void tst_PadFileFormats::utf16_file_edited_and_saved_as_utf16()
{
    QStringEncoder encoder(QStringConverter::Utf16BE, QStringEncoder::Flag::WriteBom);
    const QString text = QString::fromUtf8("gr\xc3\xbc\xc3\x9f \xe2\x82\xac\r\n");
    const QString path = Files().WriteFile(QStringLiteral("Hello.txt"), encoder.encode(text));
    frmPad *document = OpenFile(path);
    QVERIFY(document);
    QCOMPARE(document->Buffer().Text(), QString::fromUtf8("gr\xc3\xbc\xc3\x9f \xe2\x82\xac"));

    AppendText(document, QStringLiteral("\r\nzwei"));
    MessageWatch messages;
    document->Menus().Action("mnuFileSave")->trigger();
    QStringEncoder again(QStringConverter::Utf16BE, QStringEncoder::Flag::WriteBom);
    QCOMPARE(Files().ReadFile(path), again.encode(text + QStringLiteral("zwei\r\n")));
    QVERIFY(messages.texts.isEmpty());
}

void tst_PadFileFormats::unholdable_file_shown_read_only()
{
    const QByteArray bytes("class A {} \xef\xb7\x92\n");
    const QString path = Files().WriteFile(QStringLiteral("A.java"), bytes);
    frmPad *document = nullptr;
    {
        MessageWatch messages;
        document = OpenFile(path);
        QCOMPARE(messages.texts, QStringList{QStringLiteral("The file is opened read-only, because saving it would change "
                                                            "characters that the editor cannot hold: ") + path});
    }
    QVERIFY(document);
    QVERIFY(document->Text1()->isReadOnly());

    // Neither typing nor the menus' commands change it.
    const QString text = document->Buffer().Text();
    QTest::keyClicks(document->Text1(), QStringLiteral("typed"));
    QTest::keyClick(document->Text1(), Qt::Key_Return);
    document->Menus().Action("mnuJavaTryCatch")->trigger();
    QCOMPARE(document->Buffer().Text(), text);
    QVERIFY(!document->Modified());

    MessageWatch messages;
    document->Menus().Action("mnuFileSave")->trigger();
    QCOMPARE(messages.texts, QStringList{QStringLiteral("The document is read-only and is not saved: ") + path});
    QCOMPARE(Files().ReadFile(path), bytes);
    QVERIFY(document->SubWindow()->close()); // nothing to ask about
}

void tst_PadFileFormats::encoding_change_said_once()
{
    const QString path = Files().WriteFile(QStringLiteral("notes.txt"), "caf\xe9\r\n");
    frmPad *document = OpenFile(path);
    QVERIFY(document);
    MessageWatch messages;

    AppendText(document, QStringLiteral(" noch"));
    document->Menus().Action("mnuFileSave")->trigger();
    QCOMPARE(Files().ReadFile(path), QByteArray("caf\xe9 noch\r\n"));
    QVERIFY(messages.texts.isEmpty()); // still fits Latin-1

    AppendText(document, QString::fromUtf8(" \xe2\x82\xac"));
    document->Menus().Action("mnuFileSave")->trigger();
    QCOMPARE(Files().ReadFile(path), QByteArray("caf\xc3\xa9 noch \xe2\x82\xac\r\n"));
    QCOMPARE(messages.texts, QStringList{QStringLiteral("The file is now saved as UTF-8, because its text no longer fits Latin-1: ") + path});
    QCOMPARE(messages.icons.value(0), QMessageBox::Information);

    AppendText(document, QStringLiteral("!"));
    document->Menus().Action("mnuFileSave")->trigger();
    QCOMPARE(Files().ReadFile(path), QByteArray("caf\xc3\xa9 noch \xe2\x82\xac!\r\n"));
    QCOMPARE(messages.texts.size(), 1);
}

void tst_PadFileFormats::dangling_link_target_created_only_on_yes_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("no_leaves_it_missing") << QMessageBox::No;
    QTest::newRow("yes_creates_it") << QMessageBox::Yes;
}

void tst_PadFileFormats::dangling_link_target_created_only_on_yes()
{
    QFETCH(QMessageBox::StandardButton, answer);
    const QString target = Files().WriteFile(QStringLiteral("real/Target.java"), "class Target {}\n");
    const QString link = Files().Folder() + QStringLiteral("Link.java");
    QVERIFY(QFile::link(QStringLiteral("real/Target.java"), link));
    frmPad *document = OpenFile(link);
    QVERIFY(document);
    QVERIFY(QFile::remove(target)); // gone while the document is open
    AppendText(document, QStringLiteral("\r\n// more"));

    MessageWatch messages(answer);
    document->Menus().Action("mnuFileSave")->trigger();
    QCOMPARE(messages.texts, QStringList{QStringLiteral("The file [") + link + QStringLiteral("] is a link to [") + target
                                         + QStringLiteral("], which does not exist.\nDo you want to create it?")});
    QCOMPARE(messages.icons.value(0), QMessageBox::Question);
    QVERIFY(QFileInfo(link).isSymLink());
    if (answer == QMessageBox::No) {
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(document->Modified());
        return;
    }
    QCOMPARE(Files().ReadFile(target), QByteArray("class Target {}\n// more\n"));
    QVERIFY(!document->Modified());
}

QTEST_MAIN(tst_PadFileFormats)
#include "tst_PadFileFormats.moc"
