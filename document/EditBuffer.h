#pragma once

#include <QObject>
#include <QString>
#include <QTextCursor>

#include <utility>

class QTextDocument;

// The text of one document as the program sees it: lines end with CR LF and every offset
// counts a CR LF as two characters, although the text document stores one separator per
// line break. Offsets are 0-based; an offset between the CR and the LF of a break is taken
// as the end of that line. Everything here but Text() looks only at the place it is asked
// about, so its cost does not grow with the size of the text.
class EditBuffer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QString Text() const;
    int Length() const;

    int SelStart() const;
    void SetSelStart(int offset); // caret there, nothing selected
    int SelLength() const;
    void SetSelLength(int length); // selects length characters from SelStart
    QString SelText() const;

    // Replaces the selection (or inserts at the caret) as one undoable change and leaves the
    // caret right after the new text. Does nothing while the buffer is read-only.
    void ReplaceSelection(const QString &text);
    // A read-only buffer shows a file that a save would change; no command edits it.
    virtual bool ReadOnly() const { return false; }

    void SetSelection(int start, int end);
    std::pair<int, int> Selection() const;

    int LineCount() const;
    int LineOfOffset(int offset) const;
    // The offset of the line's first character; line -1 is the caret's line. -1 when the
    // line does not exist.
    int LineStart(int line) const;
    // The characters from offset on, at most length of them.
    QString Mid(int offset, int length) const;

    virtual void Cut() = 0;
    virtual void Copy() = 0;
    virtual void Paste() = 0;

    bool CanUndo() const;
    void Undo();
    void EmptyUndo();

    virtual int VerticalScrollPosition() const = 0;
    virtual void ScrollTo(int line) = 0;

    virtual QTextDocument *Document() const = 0;

Q_SIGNALS:
    // Raised after every change of the text, typed or programmatic.
    void Changed();

protected:
    virtual QTextCursor Cursor() const = 0;
    virtual void SetCursor(const QTextCursor &cursor) = 0;
    // Derived classes call this once their document exists.
    void ConnectChangeNotice();

private:
    struct Place {
        int position; // in the text document
        bool insideBreak; // the offset falls between a CR and its LF
    };
    Place Locate(int offset) const;
    // The line found last, by its number and position; a line of that number at that
    // position is a good start for the next lookup.
    mutable int locatedNumber = -1;
    mutable int locatedPosition = -1;
    int ToOffset(int position) const;
    QString Between(Place start, Place end) const;
};
