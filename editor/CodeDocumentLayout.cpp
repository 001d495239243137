#include "editor/CodeDocumentLayout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

CodeDocumentLayout::CodeDocumentLayout(QTextDocument *document)
    : QPlainTextDocumentLayout(document), blocks(document->blockCount())
{
}

void CodeDocumentLayout::documentChanged(int from, int /*charsRemoved*/, int charsAdded)
{
    // What was removed is gone from the new text; the line at from holds what is left of it.
    const int added = std::max(charsAdded, 1);
    const QTextDocument *text = document();
    const QTextBlock block = text->findBlock(from);
    const bool oneLine = block.isValid() && block == text->findBlock(from + added - 1) && text->blockCount() == blocks;
    if (oneLine && block.layout()->lineCount() == 0) {
        // Its layout is gone already: measuring lays it out, and if it keeps its height,
        // that is all there is to do.
        const int lines = block.lineCount();
        blockBoundingRect(block);
        if (block.lineCount() == lines) {
            Q_EMIT updateBlock(block);
            return;
        }
    }
    QPlainTextDocumentLayout::documentChanged(from, 0, added);
    blocks = text->blockCount();
}
