#pragma once

#include "templates/CodeFormat.h"

#include <QList>
#include <QString>

class EditBuffer;

// A code fragment described as data: lines of pieces at levels, laid out at insertion time
// in the indent unit and brace format it is given.
struct TemplatePiece {
    enum class Kind {
        Literal,
        BraceBreak, // nothing on the same line, else a line break at the line's level
        Selected, // literal text selected afterwards; empty for the caret alone
        Body, // "//code", or the wrapped lines
        SelectedBody, // as Body, selected afterwards (a caret into the first wrapped line)
    };

    TemplatePiece(const char *text) : kind(Kind::Literal), text(QString::fromLatin1(text)) {}
    TemplatePiece(const QString &text) : kind(Kind::Literal), text(text) {}
    TemplatePiece(Kind kind, const QString &text = QString()) : kind(kind), text(text) {}

    Kind kind;
    QString text;
};

inline const TemplatePiece BraceBreak{TemplatePiece::Kind::BraceBreak};
inline const TemplatePiece Body{TemplatePiece::Kind::Body};
inline const TemplatePiece SelectedBody{TemplatePiece::Kind::SelectedBody};
inline const TemplatePiece Caret{TemplatePiece::Kind::Selected};
inline TemplatePiece Selected(const char *text)
{
    return {TemplatePiece::Kind::Selected, QString::fromLatin1(text)};
}

struct TemplateLine {
    // Counted from the insertion level, or absolute in a class-level template. The first line
    // takes the prefix instead of indentation; its level only places its brace breaks.
    int level;
    QList<TemplatePiece> pieces;
};

struct BlockTemplate {
    QList<TemplateLine> lines;
    // Whether a selection is widened to whole lines that go into the body, with as many
    // extra units as the body line's level.
    bool wrapsSelection = false;
    // Member declarations: levels are absolute and the block goes on class-member level.
    bool classLevel = false;
};

// Inserts the block on lines of its own at the selection, as one undoable change, and
// selects its marked piece.
void InsertBlockTemplate(EditBuffer &buffer, const CodeFormat &format, const BlockTemplate &block);
