#pragma once

#include "document/DocumentBuffer.h"

#include <QString>

#include <memory>

// Texts with the selection drawn in, so that a case reads as the editor shows it: "\n" is
// one CR LF line break, "|" is the caret, "[" and "]" enclose a selection (the caret at its
// end). None of the three characters occurs in the texts under test.
struct MarkedText {
    QString text; // with CR LF breaks, without marks
    int start = 0;
    int end = 0;
};

inline MarkedText ParseMarked(QString marked)
{
    marked.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    MarkedText result;
    const qsizetype caret = marked.indexOf(QLatin1Char('|'));
    if (caret >= 0) {
        result.start = result.end = int(caret);
        result.text = marked.remove(caret, 1);
        return result;
    }
    result.start = int(marked.indexOf(QLatin1Char('[')));
    marked.remove(result.start, 1);
    result.end = int(marked.indexOf(QLatin1Char(']')));
    result.text = marked.remove(result.end, 1);
    return result;
}

// Puts the marked text and selection into the buffer, leaving nothing to undo.
inline void SetMarked(EditBuffer &buffer, const QString &marked)
{
    const MarkedText parsed = ParseMarked(marked);
    buffer.SetSelection(0, buffer.Length());
    buffer.ReplaceSelection(parsed.text);
    buffer.EmptyUndo();
    buffer.SetSelection(parsed.start, parsed.end);
}

// The buffer's text and selection in the marked notation.
inline QString Marked(const EditBuffer &buffer)
{
    QString text = buffer.Text();
    const auto [start, end] = buffer.Selection();
    if (start == end) {
        text.insert(start, QLatin1Char('|'));
    } else {
        text.insert(end, QLatin1Char(']'));
        text.insert(start, QLatin1Char('['));
    }
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// One window-less document at a time, made from a marked text.
class MarkedDocument {
public:
    EditBuffer &Make(const QString &marked)
    {
        document = std::make_unique<DocumentBuffer>();
        SetMarked(*document, marked);
        return *document;
    }
    void Reset() { document.reset(); }

private:
    std::unique_ptr<DocumentBuffer> document;
};
