#pragma once

#include <QString>

class EditBuffer;

// A fragment that goes in within the line: head and tail around the selected text, or in
// place of it, as one undoable change, with the caret left where the user types next.
struct InlineTemplate {
    QString head;
    QString tail;
    // The selected text goes between head and tail; otherwise the selection is replaced.
    bool wrapsSelection = true;
    // How far in front of the head's end the caret goes: 0 right behind the head, 2 between
    // the empty quotes of a head ending in "">, such as <a href="">.
    int caretBack = 0;
};

void InsertInlineTemplate(EditBuffer &buffer, const InlineTemplate &fragment);
