#pragma once

#include "document/DocumentModes.h"
#include "document/SyntaxFormats.h"

#include <QObject>
#include <QTextBlock>
#include <QTimer>

class QTextDocument;

// Colours a document by its environment: Java, Web (HTML with JSP), or nothing for Text.
// A change re-colours its own lines and then the following ones only while the state they
// leave open (a comment, a tag, a scriptlet) differs from before. The work of one change is
// bounded: what a large paste, a load or a new environment leaves over is done in slices
// from the event loop, so the window keeps answering, and a view colours what it is about
// to show first (ColourThrough).
//
// A line is coloured by setting its layout's formats directly, only when its tokens changed,
// and the text document is told without a cursor, so nothing is laid out here: a line is
// shaped when it is shown, once. What a slice colours is repainted only where a view shows it.
class SyntaxHighlighter : public QObject {
    Q_OBJECT
public:
    // Lines coloured at once after a change; the rest waits for slices.
    static constexpr int ChangeBlocks = 400;
    // Lines coloured by one slice: about a millisecond of work, which is as long as a key
    // pressed meanwhile waits.
    static constexpr int SliceBlocks = 500;

    // Colours document, as its child, in the Text environment (no colours).
    explicit SyntaxHighlighter(QTextDocument *document);

    // Colours the whole document anew by the environment's rules.
    void SetEnvironment(DocumentEnvironment value);
    DocumentEnvironment Environment() const { return environment; }
    // Takes the colours from palette and colours the whole document anew.
    void SetPalette(const QPalette &palette);
    // Lines are still waiting for a slice.
    bool Pending() const { return pending; }
    // The state the line's text leaves open for the next line (the rules' own value), -1
    // while it has none.
    static int LineState(const QTextBlock &block);

    // Colours the waiting lines numbered first to last now, for a view about to paint them,
    // with those waiting before them unless they are far more than the view shows; true when
    // it coloured any.
    bool ColourThrough(int first, int last);
    // While held, no slice runs (a view holds them from its showing to its first paint, so
    // that what is shown first costs no more than its own lines); releasing lets them go on.
    void HoldSlices(bool hold);

Q_SIGNALS:
    // The last waiting line has been coloured.
    void Settled();
    // A slice gave new colours to the lines from position from up to to, which a view that
    // shows any of them repaints.
    void Recoloured(int from, int to);

private:
    // Who asked for colours: a change of the text, a slice, or a view about to paint.
    enum class Pass { Edit, Slice, Showing };
    struct Run;
    void DocumentChanged(int from, int removed, int added);
    // Colours from block on: every line up to the one numbered last, then on while the state
    // a line leaves differs from what it left before, at most budget lines. The first line
    // left undone; invalid when none is.
    QTextBlock Colour(QTextBlock block, int last, int budget, Pass pass);
    // Scans block and sets its formats and state; true when its state changed.
    bool ColourBlock(const QTextBlock &block, Run &run);
    void HighlightSlice();
    // No line waits any more.
    void Finished();
    void MarkPending(int fromPosition, int toPosition);
    void RecolourAll();

    QTextDocument *target;
    DocumentEnvironment environment = DocumentEnvironment::Text;
    SyntaxFormats formats;
    SyntaxTokens tokens;
    bool coloured = false; // some line may hold colours or a state
    bool pending = false;
    bool held = false;
    // The waiting lines, as the positions of their first and last line, kept up to date with
    // every change of the text.
    int pendingFrom = 0;
    int pendingTo = 0;
    QTimer sliceTimer;
};
