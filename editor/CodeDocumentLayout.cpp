#include "editor/CodeDocumentLayout.h"

#include <algorithm>

void CodeDocumentLayout::documentChanged(int from, int /*charsRemoved*/, int charsAdded)
{
    // What was removed is gone from the new text; the line at from holds what is left of it.
    QPlainTextDocumentLayout::documentChanged(from, 0, std::max(charsAdded, 1));
}
