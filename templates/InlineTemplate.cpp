#include "templates/InlineTemplate.h"

#include "document/EditBuffer.h"

void InsertInlineTemplate(EditBuffer &buffer, const InlineTemplate &fragment)
{
    const QString selected = fragment.wrapsSelection ? buffer.SelText() : QString();
    const int caret = buffer.SelStart() + int(fragment.head.size()) - fragment.caretBack;
    buffer.ReplaceSelection(fragment.head + selected + fragment.tail);
    buffer.SetSelStart(caret);
}
