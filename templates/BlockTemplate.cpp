#include "templates/BlockTemplate.h"

#include "document/EditBuffer.h"
#include "templates/IndentEngine.h"

namespace {

const QString Placeholder = QStringLiteral("//code");

// The text of a block, built up line by line, and the span to select in it.
class BlockText {
public:
    BlockText(const CodeFormat &format, const QStringList &wrapped, int insertionLevel)
        : format(format), wrapped(wrapped), insertionLevel(insertionLevel)
    {
    }

    void AddLine(const QString &lead, int level, int bodyUnits, const QList<TemplatePiece> &pieces)
    {
        text += lead;
        for (const TemplatePiece &piece : pieces)
            AddPiece(piece, level, bodyUnits);
    }

    QString text;
    int spanStart = 0;
    int spanLength = 0;

private:
    void AddPiece(const TemplatePiece &piece, int level, int bodyUnits)
    {
        using Kind = TemplatePiece::Kind;
        switch (piece.kind) {
        case Kind::Literal:
            text += piece.text;
            break;
        case Kind::BraceBreak:
            if (format.nextLineBraces)
                text += LineBreak + IndentString(format, level);
            break;
        case Kind::Selected:
            Mark(text.size(), piece.text.size());
            text += piece.text;
            break;
        case Kind::Body:
        case Kind::SelectedBody:
            AddBody(piece.kind == Kind::SelectedBody, bodyUnits);
            break;
        }
    }

    // Wrapped lines keep their own indentation and get the extra units in front; the caret
    // then goes behind the first line's indentation and the extra units.
    void AddBody(bool selected, int bodyUnits)
    {
        if (wrapped.isEmpty()) {
            if (selected)
                Mark(text.size(), Placeholder.size());
            text += Placeholder;
            return;
        }
        const QString extra = IndentString(format, bodyUnits);
        if (selected)
            Mark(text.size() + IndentString(format, insertionLevel + bodyUnits).size(), 0);
        text += extra + wrapped.join(LineBreak + extra);
    }

    void Mark(qsizetype start, qsizetype length)
    {
        spanStart = int(start);
        spanLength = int(length);
    }

    const CodeFormat &format;
    QStringList wrapped;
    int insertionLevel;
};

bool IsBodyLine(const TemplateLine &line)
{
    return line.pieces.size() == 1 && (line.pieces.first().kind == TemplatePiece::Kind::Body ||
                                       line.pieces.first().kind == TemplatePiece::Kind::SelectedBody);
}

} // namespace

void InsertBlockTemplate(EditBuffer &buffer, const CodeFormat &format, const BlockTemplate &block)
{
    const bool wrapping = block.wrapsSelection && buffer.SelLength() != 0;
    const QStringList lines = SelectLines(buffer, wrapping);
    const int level = CountTabs(buffer, format, lines.first());
    const int edgeLevel = block.classLevel ? 1 : -1;
    const int base = block.classLevel ? 0 : level;

    BlockText text(format, wrapping ? lines : QStringList(), level);
    text.AddLine(BlockPrefix(buffer, format, edgeLevel), base + block.lines.first().level, 0,
                 block.lines.first().pieces);
    for (qsizetype index = 1; index < block.lines.size(); ++index) {
        const TemplateLine &line = block.lines.at(index);
        const int lineLevel = base + line.level;
        // Wrapped lines bring their own indentation.
        const QString lead = LineBreak + (wrapping && IsBodyLine(line) ? QString() : IndentString(format, lineLevel));
        text.AddLine(lead, lineLevel, line.level, line.pieces);
    }
    text.text += BlockSuffix(buffer, format, edgeLevel);

    const int start = buffer.SelStart();
    buffer.ReplaceSelection(text.text);
    buffer.SetSelection(start + text.spanStart, start + text.spanStart + text.spanLength);
}
