#include "document/SyntaxHighlighter.h"

#include "document/JavaSyntax.h"
#include "document/WebSyntax.h"

#include <QGuiApplication>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

SyntaxHighlighter::SyntaxHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(static_cast<QObject *>(document)), target(document), formats(QGuiApplication::palette()),
      pendingStart(document), pendingEnd(document)
{
    // Ahead of the highlighter's own handler, so that every change starts with a fresh budget.
    documentChanges = connect(document, &QTextDocument::contentsChange, this, &SyntaxHighlighter::DocumentChanged);
    sliceTimer.setSingleShot(true);
    sliceTimer.setInterval(0);
    connect(&sliceTimer, &QTimer::timeout, this, &SyntaxHighlighter::HighlightSlice);
}

// The base destructor clears the formats, which the document reports as a change; by then this
// is no longer a SyntaxHighlighter and must not hear of it.
SyntaxHighlighter::~SyntaxHighlighter()
{
    disconnect(documentChanges);
}

// Until a document first needs colours the highlighter stays off it, so that a plain text
// costs nothing per change, however large.
void SyntaxHighlighter::Attach()
{
    if (document() != nullptr)
        return;
    setDocument(target);
    // A document with text gets a whole pass queued, and until it has run the highlighter
    // would ignore every change; without a budget this pass only marks the blocks pending.
    if (!target->isEmpty()) {
        const QSignalBlocker quiet(target);
        rehighlight();
    }
}

void SyntaxHighlighter::SetEnvironment(DocumentEnvironment value)
{
    if (value == environment)
        return;
    environment = value;
    if (environment != DocumentEnvironment::Text)
        Attach();
    if (document() != nullptr)
        RehighlightAll();
}

void SyntaxHighlighter::SetPalette(const QPalette &palette)
{
    formats = SyntaxFormats(palette);
    if (environment != DocumentEnvironment::Text)
        RehighlightAll();
}

void SyntaxHighlighter::RehighlightAll()
{
    MarkPending(target->firstBlock(), target->lastBlock());
    HighlightSlice();
}

void SyntaxHighlighter::DocumentChanged()
{
    budget = ChangeBlocks;
}

void SyntaxHighlighter::highlightBlock(const QString &text)
{
    // Without rules a block that has no colours and no state is done already.
    if (environment == DocumentEnvironment::Text && currentBlockState() == -1 && currentBlock().layout()->formats().isEmpty())
        return;
    if (budget <= 0) {
        // Out of budget: the block keeps its colours and state until a slice reaches it.
        for (const QTextLayout::FormatRange &range : currentBlock().layout()->formats())
            setFormat(range.start, range.length, range.format);
        MarkPending(currentBlock(), currentBlock());
        return;
    }
    --budget;
    lastHighlighted = currentBlock().blockNumber();
    tokens.clear();
    const int before = previousBlockState();
    int state = -1;
    if (environment == DocumentEnvironment::Java) {
        // A state left by other rules, before a slice has reached this far, reads as code.
        const auto java = static_cast<JavaSyntax::State>(before >= JavaSyntax::Code && before <= JavaSyntax::TextBlock ? before : JavaSyntax::Code);
        state = JavaSyntax::Scan(text, 0, text.size(), java, tokens);
    } else if (environment == DocumentEnvironment::Web) {
        state = WebSyntax::Scan(text, before, tokens);
    }
    for (const SyntaxToken &token : tokens)
        setFormat(int(token.start), int(token.length), formats.Of(token.kind));
    setCurrentBlockState(state);
}

void SyntaxHighlighter::HighlightSlice()
{
    if (!pending)
        return;
    pending = false;
    const QTextDocument *text = document();
    QTextBlock block = text->findBlock(pendingStart.position());
    QTextBlock last = text->findBlock(pendingEnd.position());
    if (!last.isValid())
        last = text->lastBlock();
    // Formats set here would be reported as changes of the text: its modified flag, the
    // preview and the find state must not hear of them.
    const QSignalBlocker quiet(document());
    budget = SliceBlocks;
    while (block.isValid() && block.blockNumber() <= last.blockNumber()) {
        if (budget <= 0) {
            MarkPending(block, last);
            break;
        }
        lastHighlighted = -1;
        rehighlightBlock(block); // goes on by itself while the state changes
        block = text->findBlockByNumber(std::max(lastHighlighted, block.blockNumber()) + 1);
    }
    budget = 0;
}

void SyntaxHighlighter::MarkPending(const QTextBlock &first, const QTextBlock &last)
{
    if (!pending) {
        pendingStart.setPosition(first.position());
        pendingEnd.setPosition(last.position());
        pending = true;
    } else {
        pendingStart.setPosition(std::min(pendingStart.position(), first.position()));
        pendingEnd.setPosition(std::max(pendingEnd.position(), last.position()));
    }
    if (!sliceTimer.isActive())
        sliceTimer.start();
}
