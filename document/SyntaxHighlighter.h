#pragma once

#include "document/DocumentModes.h"
#include "document/SyntaxFormats.h"

#include <QSyntaxHighlighter>
#include <QTextCursor>
#include <QTimer>

// Colours a document by its environment: Java, Web (HTML with JSP), or nothing for Text.
// A change re-highlights its own lines and then the following ones only while the state
// they leave open (a comment, a tag, a scriptlet) differs from before. The work of one
// change is bounded: what a large paste, a load or a new environment leaves over is done
// in slices from the event loop, so the window keeps answering.
class SyntaxHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    // Lines highlighted at once after a change; the rest waits for slices.
    static constexpr int ChangeBlocks = 400;
    // Lines highlighted by one slice.
    static constexpr int SliceBlocks = 2000;

    // Highlights document, as its child, in the Text environment (no colours).
    explicit SyntaxHighlighter(QTextDocument *document);
    ~SyntaxHighlighter() override;

    // Colours the whole document anew by the environment's rules.
    void SetEnvironment(DocumentEnvironment value);
    DocumentEnvironment Environment() const { return environment; }
    // Takes the colours from palette and colours the whole document anew.
    void SetPalette(const QPalette &palette);
    // Lines are still waiting for a slice.
    bool Pending() const { return pending; }

protected:
    void highlightBlock(const QString &text) override;

private:
    void DocumentChanged();
    // Highlights the pending blocks, then on while states change, within SliceBlocks.
    void HighlightSlice();
    void MarkPending(const QTextBlock &first, const QTextBlock &last);
    void Attach();
    void RehighlightAll();

    QTextDocument *target;
    QMetaObject::Connection documentChanges;
    DocumentEnvironment environment = DocumentEnvironment::Text;
    SyntaxFormats formats;
    SyntaxTokens tokens;
    int budget = 0;
    int lastHighlighted = -1;
    bool pending = false;
    QTextCursor pendingStart;
    QTextCursor pendingEnd;
    QTimer sliceTimer;
};
