#include "settings/SettingsStore.h"
#include "editor/CodeTextArea.h"
#include "document/EditBuffer.h"
#include "editor/LineNumberGutter.h"
#include "document/SyntaxHighlighter.h"
#include "support/DocumentWindows.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <memory>

namespace {

void UseEditorSetting(const QString &key, bool on)
{
    SettingsStore::Program().SaveSetting(QStringLiteral("Editor"), key, on ? QStringLiteral("True") : QStringLiteral("False"));
}

CodeTextArea *AreaOf(frmPad *document)
{
    return qobject_cast<CodeTextArea *>(document->Text1());
}

// Blocks of the document that carry highlighter formats.
int ColouredBlocks(frmPad *document)
{
    int coloured = 0;
    for (QTextBlock block = document->Text1()->document()->firstBlock(); block.isValid(); block = block.next())
        coloured += block.layout()->formats().isEmpty() ? 0 : 1;
    return coloured;
}

// The areas of the paints that a widget receives while it lives.
class PaintSpy : public QObject {
public:
    explicit PaintSpy(QWidget *widget) { widget->installEventFilter(this); }
    QList<QRect> paints;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            paints.append(static_cast<QPaintEvent *>(event)->rect());
        return false;
    }
};

// The kind the highlighter gave the character at column of line, or -1 for none.
int KindAt(const QTextDocument *document, int line, int column)
{
    for (const QTextLayout::FormatRange &range : document->findBlockByNumber(line).layout()->formats()) {
        if (column >= range.start && column < range.start + range.length)
            return range.format.intProperty(SyntaxFormats::KindProperty);
    }
    return -1;
}

QByteArray JavaLines(int count)
{
    QByteArray text;
    for (int line = 0; line < count; ++line)
        text += "\tint n" + QByteArray::number(line) + " = 1; /* x */\n";
    return text;
}

} // namespace

class tst_CodeTextArea : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void gutter_width_follows_line_count_data();
    void gutter_width_follows_line_count();
    void switches_turn_each_off_data();
    void switches_turn_each_off();
    void highlighted_file_saves_byte_for_byte_data();
    void highlighted_file_saves_byte_for_byte();
    void typed_code_is_coloured();
    void caret_line_band_and_matching_bracket();
    void first_paint_colours_only_what_shows();
    void jump_far_ahead_colours_what_shows_at_once();
    void keystroke_repaints_only_its_line_data();
    void keystroke_repaints_only_its_line();

private:
    std::unique_ptr<MainWindowFixture> fixture;
};

void tst_CodeTextArea::init()
{
    fixture = std::make_unique<MainWindowFixture>();
}

void tst_CodeTextArea::cleanup()
{
    fixture.reset();
}

void tst_CodeTextArea::gutter_width_follows_line_count_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("digits");
    QTest::newRow("one_line_keeps_room_for_two_digits") << 1 << 2;
    QTest::newRow("ninety_nine_lines") << 99 << 2;
    QTest::newRow("hundred_lines_widen_it") << 100 << 3;
    QTest::newRow("ten_thousand_lines") << 10000 << 5;
}

void tst_CodeTextArea::gutter_width_follows_line_count()
{
    QFETCH(int, lines);
    QFETCH(int, digits);
    frmPad *document = ShowUntitledDocument(DocumentEnvironment::Java);
    document->LoadText(QStringList(lines, QStringLiteral("x")).join(QStringLiteral("\r\n")));
    const CodeTextArea *area = AreaOf(document);
    QCOMPARE(area->blockCount(), lines);
    const LineNumberGutter *gutter = area->Gutter();
    QVERIFY(gutter->isVisible());
    const int nine = area->fontMetrics().horizontalAdvance(QLatin1Char('9'));
    QCOMPARE(gutter->width() - gutter->WidthFor(1), (digits - 2) * nine);
    QCOMPARE(gutter->width(), gutter->WidthFor(lines));
    // The text starts right of the gutter, which spans the area's height.
    QCOMPARE(area->viewport()->geometry().left(), gutter->geometry().right() + 1);
    QCOMPARE(gutter->height(), area->viewport()->height());

    // Deleting lines narrows it again.
    document->LoadText(QStringLiteral("x"));
    QCOMPARE(gutter->width(), gutter->WidthFor(1));
}

void tst_CodeTextArea::switches_turn_each_off_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("syntax_highlighting") << "SyntaxHighlighting";
    QTest::newRow("line_numbers") << "LineNumbers";
}

void tst_CodeTextArea::switches_turn_each_off()
{
    QFETCH(QString, key);
    const bool highlighting = key != u"SyntaxHighlighting";
    const bool numbers = key != u"LineNumbers";
    UseEditorSetting(key, false);
    const QString path = fixture->environment.WriteFile(QStringLiteral("A.java"), "/* note */\r\npublic class A {}\r\n");
    frmPad *document = OpenFile(path);
    QVERIFY(document);
    const CodeTextArea *area = AreaOf(document);
    QTRY_VERIFY(!area->Highlighter()->Pending());
    QCOMPARE(ColouredBlocks(document) == 2, highlighting);
    QCOMPARE(area->Gutter()->isVisible(), numbers);
    QCOMPARE(area->viewport()->geometry().left() > area->contentsRect().left(), numbers);

    // Turned on again, as the Options dialog's Apply reaches every document.
    UseEditorSetting(key, true);
    document->UpdateSettings();
    QTRY_VERIFY(!area->Highlighter()->Pending());
    QCOMPARE(ColouredBlocks(document), 2);
    QVERIFY(area->Gutter()->isVisible());
    QCOMPARE(area->viewport()->geometry().left(), area->Gutter()->geometry().right() + 1);
    QVERIFY(!document->Modified());
}

void tst_CodeTextArea::highlighted_file_saves_byte_for_byte_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("java_crlf") << "Hello.java"
                               << QByteArray("/* open\r\n\t still */ @Deprecated\r\npublic class Hello {\r\n\tString s = \"a\\\"b\\u0041\"; // end  \r\n"
                                             "\tchar c = '\\''; long n = 0x1FL;\r\n}\r\n");
    QTest::newRow("jsp_lf") << "page.jsp"
                            << QByteArray("<%@ page import=\"java.util.*\" %>\n<html><!-- c -->\n<% for (int i = 0; i < 2; i++) { %>\n"
                                          "<a href=\"<%= i %>\">&amp;</a>\n<% } %><script>if (a<b) {}</script>\n");
    QTest::newRow("latin1_text") << "notes.txt" << QByteArray("caf\xe9 /* not code \"\n");
    // More lines than one change colours at once: the rest is coloured later, by slices.
    QByteArray longer;
    for (int line = 0; line < 2 * SyntaxHighlighter::ChangeBlocks; ++line)
        longer += "\tint n" + QByteArray::number(line) + " = 1; /* x */\r\n";
    QTest::newRow("java_longer_than_one_change") << "Long.java" << longer;
}

void tst_CodeTextArea::highlighted_file_saves_byte_for_byte()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = fixture->environment.WriteFile(name, bytes);
    frmPad *document = OpenFile(path);
    QVERIFY(document);
    QTRY_VERIFY(!AreaOf(document)->Highlighter()->Pending());
    QCOMPARE(ColouredBlocks(document) > 0, document->Environment() != DocumentEnvironment::Text);
    QVERIFY(!document->Modified()); // colouring is no change of the text
    QVERIFY(!document->Buffer().CanUndo());
    document->Menus().Action(QStringLiteral("mnuFileSave"))->trigger();
    QCOMPARE(fixture->environment.ReadFile(path), bytes);
}

void tst_CodeTextArea::typed_code_is_coloured()
{
    frmPad *document = ShowUntitledDocument(DocumentEnvironment::Java);
    QTest::keyClicks(document->Text1(), QStringLiteral("return null; // done"));
    const QList<QTextLayout::FormatRange> ranges = document->Text1()->document()->firstBlock().layout()->formats();
    QStringList kinds;
    for (const QTextLayout::FormatRange &range : ranges)
        kinds.append(QStringLiteral("%1+%2:%3").arg(range.start).arg(range.length).arg(range.format.intProperty(SyntaxFormats::KindProperty)));
    QCOMPARE(kinds, QStringList({QStringLiteral("0+6:%1").arg(int(TokenKind::Keyword)), QStringLiteral("7+4:%1").arg(int(TokenKind::Literal)),
                                 QStringLiteral("13+7:%1").arg(int(TokenKind::Comment))}));

    // Switched to Text, the colours go.
    document->SetEnvironment(DocumentEnvironment::Text);
    QTRY_COMPARE(ColouredBlocks(document), 0);
}

void tst_CodeTextArea::caret_line_band_and_matching_bracket()
{
    frmPad *document = ShowUntitledDocument(DocumentEnvironment::Java);
    document->LoadText(QStringLiteral("int x;\r\nf(a[0]);"));
    QTRY_VERIFY(!AreaOf(document)->Highlighter()->Pending());
    const auto marks = [document] {
        QStringList found;
        for (const QTextEdit::ExtraSelection &mark : document->Text1()->extraSelections()) {
            if (mark.format.boolProperty(QTextFormat::FullWidthSelection))
                found.append(QStringLiteral("line %1").arg(mark.cursor.blockNumber()));
            else
                found.append(QStringLiteral("%1-%2").arg(mark.cursor.selectionStart()).arg(mark.cursor.selectionEnd()));
        }
        return found;
    };
    document->Buffer().SetSelStart(0);
    QTRY_COMPARE(marks(), QStringList{QStringLiteral("line 0")});
    document->Buffer().SetSelStart(9); // after "f(" on the second line, 0-based offsets count CR LF
    QTRY_COMPARE(marks(), QStringList({QStringLiteral("line 1"), QStringLiteral("8-9"), QStringLiteral("13-14")}));
    document->Buffer().SetSelStart(13); // between "0" and "]": the bracket after the caret wins
    QTRY_COMPARE(marks(), QStringList({QStringLiteral("line 1"), QStringLiteral("12-13"), QStringLiteral("10-11")}));
    document->Buffer().SetSelStart(2); // a bracket-free spot: the band alone
    QTRY_COMPARE(marks(), QStringList{QStringLiteral("line 0")});
}

void tst_CodeTextArea::first_paint_colours_only_what_shows()
{
    const int lines = 3 * SyntaxHighlighter::SliceBlocks;
    SettingsStore::Program().SaveSetting(QStringLiteral("Editor"), QStringLiteral("MaxFileBytes"), QStringLiteral("0"));
    fixture->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture->window));
    frmPad *document = OpenFile(fixture->environment.WriteFile(QStringLiteral("Long.java"), JavaLines(lines)));
    QVERIFY(document);
    CodeTextArea *area = AreaOf(document);
    QTextDocument *text = area->document();
    const int shown = area->viewport()->height() / area->fontMetrics().lineSpacing();
    QVERIFY(shown > 5);

    // Until the first paint nothing is coloured; the paint colours what it shows.
    QCOMPARE(ColouredBlocks(document), 0);
    // The window's pending repaint alone, without the timers that slices run from.
    PaintSpy spy(area->viewport());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCOMPARE(spy.paints.size(), 1);
    const auto coloured = [text](int line) { return !text->findBlockByNumber(line).layout()->formats().isEmpty(); };
    QVERIFY(coloured(0) && coloured(shown - 1));
    QVERIFY(!coloured(SyntaxHighlighter::SliceBlocks / 2));
    QVERIFY(AreaOf(document)->Highlighter()->Pending());

    // The rest is coloured in slices, without being laid out, and nothing of it asks for a
    // repaint of what shows.
    QSignalSpy layoutUpdates(text->documentLayout(), &QAbstractTextDocumentLayout::update);
    QSignalSpy blockUpdates(text->documentLayout(), &QAbstractTextDocumentLayout::updateBlock);
    int recolouredShown = 0;
    const int shownEnd = text->findBlockByNumber(shown + 2).position();
    connect(area->Highlighter(), &SyntaxHighlighter::Recoloured, this,
            [&](int from, int) { recolouredShown += from < shownEnd; });
    QTRY_VERIFY(!area->Highlighter()->Pending());
    QVERIFY(coloured(lines - 1));
    for (int line = shown + 5; line < lines; line += 97)
        QCOMPARE(text->findBlockByNumber(line).layout()->lineCount(), 0);
    QCOMPARE(layoutUpdates.size(), 0);
    QCOMPARE(blockUpdates.size(), 0);
    QCOMPARE(recolouredShown, 0);
}

void tst_CodeTextArea::jump_far_ahead_colours_what_shows_at_once()
{
    // A comment opened near the top and never closed: every later line is comment.
    const int lines = 3 * SyntaxHighlighter::SliceBlocks;
    SettingsStore::Program().SaveSetting(QStringLiteral("Editor"), QStringLiteral("MaxFileBytes"), QStringLiteral("0"));
    fixture->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture->window));
    QByteArray text = "int a; /* open\n";
    for (int line = 1; line < lines; ++line)
        text += "\tint n" + QByteArray::number(line) + " = 1;\n";
    frmPad *document = OpenFile(fixture->environment.WriteFile(QStringLiteral("Long.java"), text));
    QVERIFY(document);
    CodeTextArea *area = AreaOf(document);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);

    // Before the slices get there, the end shows coloured, as far as can be told from it
    // alone, and what lies between waits.
    document->Buffer().SetSelStart(document->Buffer().Length());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QVERIFY(area->Highlighter()->Pending());
    QVERIFY(KindAt(area->document(), lines - 1, 1) >= 0);
    QCOMPARE(KindAt(area->document(), lines / 2, 1), -1);

    // The slices colour it from the top, and the end turns out to be comment.
    QTRY_VERIFY(!area->Highlighter()->Pending());
    QCOMPARE(KindAt(area->document(), lines / 2, 1), int(TokenKind::Comment));
    QCOMPARE(KindAt(area->document(), lines - 1, 1), int(TokenKind::Comment));
}

void tst_CodeTextArea::keystroke_repaints_only_its_line_data()
{
    QTest::addColumn<bool>("highlighting");
    QTest::newRow("highlighting_on") << true;
    QTest::newRow("highlighting_off") << false;
}

void tst_CodeTextArea::keystroke_repaints_only_its_line()
{
    QFETCH(bool, highlighting);
    UseEditorSetting(QStringLiteral("SyntaxHighlighting"), highlighting);
    frmPad *document = OpenFile(fixture->environment.WriteFile(QStringLiteral("A.java"), JavaLines(200)));
    QVERIFY(document);
    CodeTextArea *area = AreaOf(document);
    QTRY_VERIFY(!area->Highlighter()->Pending());
    document->Buffer().SetSelStart(document->Buffer().LineStart(3) + 5);
    QCoreApplication::processEvents();

    PaintSpy spy(area->viewport());
    QTest::keyClick(area, Qt::Key_X);
    QTRY_VERIFY(!spy.paints.isEmpty());
    QCoreApplication::processEvents();
    QRect painted;
    for (const QRect &paint : std::as_const(spy.paints))
        painted |= paint;
    QVERIFY2(painted.height() <= 2 * area->fontMetrics().lineSpacing(),
             qPrintable(QStringLiteral("%1 px high").arg(painted.height())));
    QCOMPARE(document->Buffer().LineOfOffset(document->Buffer().SelStart()), 3);
}

QTEST_MAIN(tst_CodeTextArea)
#include "tst_CodeTextArea.moc"
