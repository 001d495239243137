#pragma once

#include <QPointer>
#include <QString>

class EditBuffer;

// The find engine: forward search with wrap-around and replace-one-at-a-time. The program
// has one (Application::Find), whose texts and options outlive the Find dialog and document
// switches.
class FindHandler {
public:
    QString FindText;
    QString ReplaceText; // kept for the dialog
    bool MatchCase = false;
    bool WholeWord = false;

    // 0 no search under way; 1 searching after the origin; 2 about to wrap; 3 searching
    // before the origin. Every change of a document's text ends the search under way.
    int SearchState = 0;

    // One search step in document: selects the next match and returns true, or returns false
    // when the cycle has ended (the caller then reports that FindText cannot be found) and
    // the next step starts a new cycle. A document other than the one searched before
    // starts a new search.
    bool FindIt(EditBuffer &document);

    // Replaces the match that the last step selected, when it is still the selection of the
    // same document, then takes the next step; otherwise only takes the step, so nothing that
    // was not found is ever overwritten. The result is the step's.
    bool Replace(EditBuffer &document, const QString &replacement);

    // "Cannot find "FindText"".
    QString CannotFindMessage() const;

private:
    bool FindInRegion(EditBuffer &document);
    bool IsWholeWord(int matchStart) const;
    bool IsLastMatch(const EditBuffer &document) const;

    QPointer<EditBuffer> searched;
    int SearchOrigin = 0;
    QString SearchRegion;
    QString SearchFor;
    int MatchPos = 0; // 1-based; the next match is sought from the character after it
    int FirstMatchStart = 0;
    int lastMatchStart = -1;
};
