#include "document/DocumentBuffer.h"
#include "editor/TextAreaBuffer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Every case runs on both kinds of buffer: the one without a window and the text area's.
class tst_EditBuffer : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QPlainTextEdit> area;
    std::unique_ptr<EditBuffer> document;

    EditBuffer &Make(const QString &text)
    {
        QFETCH_GLOBAL(bool, onTextArea);
        document.reset();
        area.reset();
        if (onTextArea) {
            area = std::make_unique<QPlainTextEdit>();
            area->setPlainText(text);
            return *new TextAreaBuffer(area.get()); // owned by the text area
        }
        document = std::make_unique<DocumentBuffer>(text);
        return *document;
    }

private Q_SLOTS:
    void initTestCase_data();
    void cleanup();
    void text_and_length_count_crlf_as_two();
    void line_of_offset_data();
    void line_of_offset();
    void line_start();
    void offsets_stay_right_after_edits_near_and_far();
    void mid_data();
    void mid();
    void selection_across_line_breaks();
    void replace_selection_is_one_undo_step();
    void replace_with_empty_text_deletes();
    void caret_and_length_writes();
    void empty_undo_forgets();
    void change_notice_on_every_change();
    void clipboard_round_trip();
    void characters_that_plain_text_would_change_survive();
};

void tst_EditBuffer::initTestCase_data()
{
    QTest::addColumn<bool>("onTextArea");
    QTest::newRow("document") << false;
    QTest::newRow("text_area") << true;
}

void tst_EditBuffer::cleanup()
{
    document.reset();
    area.reset();
}

// "ab", "", "cd": a0 b1 CR2 LF3 CR4 LF5 c6 d7, end 8.
static const QString ThreeLines = QStringLiteral("ab\r\n\r\ncd");

void tst_EditBuffer::text_and_length_count_crlf_as_two()
{
    EditBuffer &buffer = Make(ThreeLines);
    QCOMPARE(buffer.Text(), ThreeLines);
    QCOMPARE(buffer.Length(), 8);
    QCOMPARE(Make(QString()).Length(), 0);
    EditBuffer &trailing = Make(QStringLiteral("x\r\n"));
    QCOMPARE(trailing.Text(), QStringLiteral("x\r\n"));
    QCOMPARE(trailing.Length(), 3);
    QCOMPARE(trailing.LineStart(1), 3);
}

void tst_EditBuffer::line_of_offset_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("line");
    QTest::newRow("text_start") << 0 << 0;
    QTest::newRow("on_first_cr") << 2 << 0;
    QTest::newRow("between_cr_and_lf") << 3 << 0;
    QTest::newRow("empty_line") << 4 << 1;
    QTest::newRow("empty_line_lf") << 5 << 1;
    QTest::newRow("last_line_start") << 6 << 2;
    QTest::newRow("text_end") << 8 << 2;
}

void tst_EditBuffer::line_of_offset()
{
    QFETCH(int, offset);
    QFETCH(int, line);
    QCOMPARE(Make(ThreeLines).LineOfOffset(offset), line);
}

void tst_EditBuffer::line_start()
{
    EditBuffer &buffer = Make(ThreeLines);
    QCOMPARE(buffer.LineStart(0), 0);
    QCOMPARE(buffer.LineStart(1), 4);
    QCOMPARE(buffer.LineStart(2), 6);
    QCOMPARE(buffer.LineStart(3), -1);
    buffer.SetSelStart(7);
    QCOMPARE(buffer.LineStart(-1), 6);
}

void tst_EditBuffer::offsets_stay_right_after_edits_near_and_far()
{
    // A line found is remembered for the next lookup; edits before, at and after it, that
    // move it, renumber it or take it away, must not lead a later lookup astray.
    QString text;
    for (int line = 0; line < 300; ++line)
        text += QStringLiteral("line %1\r\n").arg(line);
    EditBuffer &buffer = Make(text);
    const auto check = [&buffer](int offset) {
        const QString now = buffer.Text();
        offset = std::clamp(offset, 0, int(now.size()));
        QCOMPARE(buffer.LineOfOffset(offset), int(now.left(offset).count(QStringLiteral("\r\n"))));
        buffer.SetSelStart(offset);
        const bool insideBreak = offset > 0 && offset < now.size() && now[offset - 1] == u'\r' && now[offset] == u'\n';
        QCOMPARE(buffer.SelStart(), insideBreak ? offset - 1 : offset);
    };
    struct Edit {
        int start;
        int end;
        QString text;
    };
    const QList<Edit> edits{
        {100, 100, QStringLiteral("\r\n\r\nnew\r\n")}, // lines added above the line found
        {50, 200, QString()}, // lines taken away around it
        {0, 0, QStringLiteral("x")}, // the first line grows
        {30, 38, QStringLiteral("joined")}, // two lines become one
        {1500, 1500, QStringLiteral("\r\nend")}, // far below
    };
    for (const Edit &edit : edits) {
        for (const int probe :
             {edit.start, edit.start + 1, edit.start + 9, edit.start - 9, edit.start + 700, edit.start - 700})
            check(probe);
        buffer.SetSelection(edit.start, edit.end);
        buffer.ReplaceSelection(edit.text);
        for (const int probe :
             {edit.start, edit.start + 2, edit.start + 10, edit.start - 10, edit.start + 800, 0, 100000})
            check(probe);
    }
}

void tst_EditBuffer::mid_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected");
    QTest::newRow("across_a_break") << 1 << 3 << "b\r\n";
    QTest::newRow("lf_then_cr") << 3 << 2 << "\n\r";
    QTest::newRow("cr_alone") << 2 << 1 << "\r";
    QTest::newRow("lf_alone") << 3 << 1 << "\n";
    QTest::newRow("empty_line_break") << 4 << 2 << "\r\n";
    QTest::newRow("past_the_end") << 7 << 5 << "d";
    QTest::newRow("at_the_end") << 8 << 2 << "";
    QTest::newRow("whole") << 0 << 8 << "ab\r\n\r\ncd";
    QTest::newRow("zero_length") << 3 << 0 << "";
}

void tst_EditBuffer::mid()
{
    QFETCH(int, offset);
    QFETCH(int, length);
    QFETCH(QString, expected);
    QCOMPARE(Make(ThreeLines).Mid(offset, length), expected);
}

void tst_EditBuffer::selection_across_line_breaks()
{
    EditBuffer &buffer = Make(ThreeLines);
    buffer.SetSelection(1, 7);
    QCOMPARE(buffer.SelStart(), 1);
    QCOMPARE(buffer.SelLength(), 6);
    QCOMPARE(buffer.SelText(), QStringLiteral("b\r\n\r\nc"));
    QCOMPARE(buffer.Selection(), std::make_pair(1, 7));
    buffer.SetSelection(4, 6); // exactly the empty line's break
    QCOMPARE(buffer.SelText(), QStringLiteral("\r\n"));
    buffer.SetSelection(0, buffer.Length());
    QCOMPARE(buffer.SelText(), ThreeLines);
}

void tst_EditBuffer::replace_selection_is_one_undo_step()
{
    EditBuffer &buffer = Make(ThreeLines);
    buffer.SetSelection(1, 7);
    buffer.ReplaceSelection(QStringLiteral("X\r\nY"));
    QCOMPARE(buffer.Text(), QStringLiteral("aX\r\nYd"));
    QCOMPARE(buffer.SelStart(), 5);
    QCOMPARE(buffer.SelLength(), 0);
    buffer.ReplaceSelection(QStringLiteral("\r\nZ"));
    QCOMPARE(buffer.Text(), QStringLiteral("aX\r\nY\r\nZd"));
    QVERIFY(buffer.CanUndo());
    buffer.Undo();
    QCOMPARE(buffer.Text(), QStringLiteral("aX\r\nYd"));
    buffer.Undo();
    QCOMPARE(buffer.Text(), ThreeLines);
    QVERIFY(!buffer.CanUndo());
}

void tst_EditBuffer::replace_with_empty_text_deletes()
{
    EditBuffer &buffer = Make(ThreeLines);
    buffer.SetSelection(2, 6);
    buffer.ReplaceSelection(QString());
    QCOMPARE(buffer.Text(), QStringLiteral("abcd"));
    QCOMPARE(buffer.SelStart(), 2);
}

void tst_EditBuffer::caret_and_length_writes()
{
    EditBuffer &buffer = Make(ThreeLines);
    buffer.SetSelStart(4);
    QCOMPARE(buffer.SelStart(), 4);
    QCOMPARE(buffer.SelLength(), 0);
    buffer.SetSelLength(3);
    QCOMPARE(buffer.SelText(), QStringLiteral("\r\nc"));
    buffer.SetSelStart(100); // beyond the end: the end
    QCOMPARE(buffer.SelStart(), 8);
    buffer.SetSelStart(3); // between CR and LF: the end of that line
    QCOMPARE(buffer.SelStart(), 2);
}

void tst_EditBuffer::empty_undo_forgets()
{
    EditBuffer &buffer = Make(ThreeLines);
    buffer.ReplaceSelection(QStringLiteral("x"));
    QVERIFY(buffer.CanUndo());
    buffer.EmptyUndo();
    QVERIFY(!buffer.CanUndo());
    buffer.Undo();
    QCOMPARE(buffer.Text(), QStringLiteral("x") + ThreeLines);
}

void tst_EditBuffer::change_notice_on_every_change()
{
    EditBuffer &buffer = Make(ThreeLines);
    QSignalSpy changes(&buffer, &EditBuffer::Changed);
    buffer.ReplaceSelection(QStringLiteral("1"));
    QCOMPARE(changes.count(), 1);
    buffer.SetSelection(0, 2); // selecting is no change
    QCOMPARE(changes.count(), 1);
    buffer.Undo();
    QCOMPARE(changes.count(), 2);
}

void tst_EditBuffer::clipboard_round_trip()
{
    EditBuffer &buffer = Make(ThreeLines);
    buffer.SetSelection(1, 7);
    buffer.Cut();
    QCOMPARE(buffer.Text(), QStringLiteral("ad"));
    buffer.SetSelStart(2);
    buffer.Paste();
    QCOMPARE(buffer.Text(), QStringLiteral("adb\r\n\r\nc"));
    buffer.SetSelection(0, 1);
    buffer.Copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a"));
}

void tst_EditBuffer::characters_that_plain_text_would_change_survive()
{
    const QString odd = QStringLiteral("a\u00a0b\tc\u0000d");
    EditBuffer &buffer = Make(odd);
    QCOMPARE(buffer.Text(), odd);
    buffer.SetSelection(0, buffer.Length());
    QCOMPARE(buffer.SelText(), odd);
}

QTEST_MAIN(tst_EditBuffer)
#include "tst_EditBuffer.moc"
