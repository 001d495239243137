#include "document/SyntaxHighlighter.h"

#include "document/JavaSyntax.h"
#include "document/WebSyntax.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <limits>

namespace {

// A line's user state holds the state its text leaves open in the low bits and, in this one,
// whether its layout holds colours, so that a line that has none and gets none is never
// looked at further (nor given a layout just to be asked).
constexpr int ColouredLine = 0x10000;
constexpr int StateBits = 0xFFFF;

bool SameRanges(const QList<QTextLayout::FormatRange> &left, const QList<QTextLayout::FormatRange> &right)
{
    if (left.size() != right.size())
        return false;
    for (qsizetype index = 0; index < left.size(); ++index) {
        if (left[index].start != right[index].start || left[index].length != right[index].length
            || left[index].format != right[index].format)
            return false;
    }
    return true;
}

bool OnlyBlanks(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar character) { return character == u' ' || character == u'\t'; });
}

} // namespace

// Consecutive lines whose formats were set, told to the text document as one change when the
// run ends.
struct SyntaxHighlighter::Run {
    SyntaxHighlighter *owner;
    Pass pass;
    int from = -1;
    int to = -1;
    bool laidOut = false; // a line of the run had been laid out

    void Add(const QTextBlock &block, bool wasLaidOut)
    {
        if (from >= 0 && to != block.position())
            Flush();
        if (from < 0)
            from = block.position();
        to = block.position() + block.length();
        laidOut = laidOut || wasLaidOut;
    }

    void Flush()
    {
        if (from < 0)
            return;
        QTextDocument *document = owner->target;
        if (pass == Pass::Edit) {
            // Part of the edit's own change, which the layout lays out and repaints.
            document->markContentsDirty(from, to - from);
        } else {
            // The text area's layout lays out a single changed line at once, but only marks
            // several for later; a line nobody has seen takes a neighbour along, so that it
            // too waits until it is shown.
            const QTextBlock first = document->findBlock(from);
            if (!laidOut && (!first.next().isValid() || first.next().position() >= to)) {
                if (first.next().isValid())
                    to = first.next().position() + first.next().length();
                else if (first.previous().isValid())
                    from = first.previous().position();
            }
            // The view repaints what it shows, and only that (Recoloured).
            const QSignalBlocker quiet(document->documentLayout());
            document->markContentsDirty(from, to - from);
            if (pass == Pass::Slice)
                Q_EMIT owner->Recoloured(from, to);
        }
        from = to = -1;
        laidOut = false;
    }
};

SyntaxHighlighter::SyntaxHighlighter(QTextDocument *document)
    : QObject(document), target(document), formats(QGuiApplication::palette())
{
    connect(document, &QTextDocument::contentsChange, this, &SyntaxHighlighter::DocumentChanged);
    sliceTimer.setSingleShot(true);
    sliceTimer.setInterval(0);
    connect(&sliceTimer, &QTimer::timeout, this, &SyntaxHighlighter::HighlightSlice);
}

void SyntaxHighlighter::SetEnvironment(DocumentEnvironment value)
{
    if (value == environment)
        return;
    environment = value;
    RecolourAll();
}

void SyntaxHighlighter::SetPalette(const QPalette &palette)
{
    formats = SyntaxFormats(palette);
    RecolourAll();
}

void SyntaxHighlighter::RecolourAll()
{
    // A plain text that was never coloured has nothing to take away.
    if ((environment == DocumentEnvironment::Text && !coloured) || target->isEmpty())
        return;
    MarkPending(0, target->lastBlock().position());
}

void SyntaxHighlighter::HoldSlices(bool hold)
{
    held = hold;
    if (!held && pending)
        sliceTimer.start();
}

void SyntaxHighlighter::DocumentChanged(int from, int removed, int added)
{
    if (pending) {
        // The waiting lines move with the text before them.
        for (int *position : {&pendingFrom, &pendingTo}) {
            if (*position >= from + removed)
                *position += added - removed;
            else if (*position > from)
                *position = from;
        }
    }
    if (environment == DocumentEnvironment::Text && !coloured)
        return;
    const QTextBlock first = target->findBlock(from);
    if (!first.isValid())
        return;
    QTextBlock last = target->findBlock(from + added);
    if (!last.isValid())
        last = target->lastBlock();
    const QTextBlock undone = Colour(first, last.blockNumber(), ChangeBlocks, Pass::Edit);
    if (undone.isValid())
        MarkPending(undone.position(), std::max(undone.position(), last.position()));
}

bool SyntaxHighlighter::ColourThrough(int first, int last)
{
    if (!pending)
        return false;
    const QTextBlock waiting = target->findBlock(pendingFrom);
    const int to = pendingTo;
    const int lastWaiting = target->findBlock(to).blockNumber();
    if (!waiting.isValid() || waiting.blockNumber() > last || first > lastWaiting)
        return false;
    const int through = std::min(last, lastWaiting);
    if (first - waiting.blockNumber() > SliceBlocks) {
        // Far past the first waiting line (a jump through a large file that is still being
        // coloured), the lines shown are coloured from the state the line before them has,
        // or code, and wait on for the slice that colours them from the top.
        Colour(target->findBlockByNumber(first), through, through - first + 1, Pass::Showing);
        return true;
    }
    pending = false;
    // Exactly the lines asked for; what lies beyond them keeps waiting for a slice.
    QTextBlock undone = Colour(waiting, through, through - waiting.blockNumber() + 1, Pass::Showing);
    if (!undone.isValid() && through < lastWaiting)
        undone = target->findBlockByNumber(through + 1);
    if (undone.isValid())
        MarkPending(undone.position(), std::max(undone.position(), to));
    else
        Finished();
    return true;
}

QTextBlock SyntaxHighlighter::Colour(QTextBlock block, int last, int budget, Pass pass)
{
    Run run{this, pass};
    bool stateChanged = false;
    for (int number = block.blockNumber(); block.isValid() && (number <= last || stateChanged); ++number) {
        // Waiting lines get their colours from the slice that reaches them, which goes on
        // from there while states change.
        if (number > last && pending && block.position() >= pendingFrom && block.position() <= pendingTo)
            break;
        if (budget-- <= 0) {
            run.Flush();
            return block;
        }
        stateChanged = ColourBlock(block, run);
        block = block.next();
    }
    run.Flush();
    return QTextBlock();
}

bool SyntaxHighlighter::ColourBlock(const QTextBlock &block, Run &run)
{
    const int previous = block.previous().isValid() ? block.previous().userState() : -1;
    const int before = previous < 0 ? -1 : previous & StateBits;
    tokens.clear();
    int state = -1;
    const QString text = environment == DocumentEnvironment::Text ? QString() : block.text();
    if (environment == DocumentEnvironment::Java) {
        // A state left by other rules, before a slice has reached this far, reads as code.
        const auto java = static_cast<JavaSyntax::State>(before >= JavaSyntax::Code && before <= JavaSyntax::TextBlock ? before : JavaSyntax::Code);
        state = JavaSyntax::Scan(text, 0, text.size(), java, tokens);
    } else if (environment == DocumentEnvironment::Web) {
        state = WebSyntax::Scan(text, before, tokens);
    }

    const int old = block.userState();
    const bool hadColours = old >= 0 && (old & ColouredLine) != 0;
    if (!tokens.isEmpty() || hadColours) {
        QList<QTextLayout::FormatRange> ranges;
        ranges.reserve(tokens.size());
        TokenKind last{};
        for (const SyntaxToken &token : std::as_const(tokens)) {
            const int start = int(token.start);
            // Tokens of one kind with nothing but blanks between them are one range: each
            // range is shaped on its own, and blanks look the same in any of them.
            if (!ranges.isEmpty() && token.kind == last) {
                QTextLayout::FormatRange &previous = ranges.last();
                const int end = previous.start + previous.length;
                if (OnlyBlanks(QStringView(text).sliced(end, start - end))) {
                    previous.length = start + int(token.length) - previous.start;
                    continue;
                }
            }
            ranges.append({start, int(token.length), formats.Of(token.kind)});
            last = token.kind;
        }
        QTextLayout *layout = block.layout();
        if (!SameRanges(layout->formats(), ranges)) {
            const bool laidOut = layout->lineCount() > 0;
            layout->setFormats(ranges);
            run.Add(block, laidOut);
        }
        coloured = true;
    }
    const int now = state < 0 && tokens.isEmpty() ? -1 : std::max(state, 0) | (tokens.isEmpty() ? 0 : ColouredLine);
    if (now != old) {
        const_cast<QTextBlock &>(block).setUserState(now);
        coloured = coloured || now != -1;
    }
    return (now < 0 ? -1 : now & StateBits) != (old < 0 ? -1 : old & StateBits);
}

void SyntaxHighlighter::HighlightSlice()
{
    if (!pending || held)
        return;
    pending = false;
    const QTextBlock first = target->findBlock(pendingFrom);
    QTextBlock last = target->findBlock(pendingTo);
    if (!last.isValid())
        last = target->lastBlock();
    const int to = pendingTo;
    const QTextBlock undone =
        first.isValid() ? Colour(first, last.blockNumber(), SliceBlocks, Pass::Slice) : QTextBlock();
    if (undone.isValid())
        MarkPending(undone.position(), std::max(undone.position(), to));
    else
        Finished();
}

void SyntaxHighlighter::Finished()
{
    if (environment == DocumentEnvironment::Text)
        coloured = false; // every line has been cleared
    Q_EMIT Settled();
}

void SyntaxHighlighter::MarkPending(int fromPosition, int toPosition)
{
    if (!pending) {
        pendingFrom = fromPosition;
        pendingTo = toPosition;
        pending = true;
    } else {
        pendingFrom = std::min(pendingFrom, fromPosition);
        pendingTo = std::max(pendingTo, toPosition);
    }
    if (!held && !sliceTimer.isActive())
        sliceTimer.start();
}

int SyntaxHighlighter::LineState(const QTextBlock &block)
{
    const int state = block.userState();
    return state < 0 ? -1 : state & StateBits;
}
