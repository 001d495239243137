#pragma once

#include <QPointer>
#include <QString>

class EditBuffer;

// The find engine: forward search with wrap-around and replace-one-at-a-time. The program
// has one (Application::Find), whose texts and options outlive the Find dialog and document
// switches. A step reads the document only as far as its next match, so replacing one match
// after another costs no more in a large document than in a small one.
class FindHandler {
public:
    // Where the search under way stands; every change of a document's text ends it.
    enum class Search { None, AfterOrigin, AboutToWrap, BeforeOrigin };

    QString FindText;
    QString ReplaceText; // kept for the dialog
    bool MatchCase = false;
    bool WholeWord = false;
    Search SearchState = Search::None;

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
    // The start of the next SearchFor in the region at or after from (both counted from the
    // region's start), or -1.
    int NextInRegion(const EditBuffer &document, int from) const;
    bool IsWholeWord(const EditBuffer &document, int matchStart) const;
    bool IsLastMatch(const EditBuffer &document) const;
    QString Comparable(const QString &text) const;

    QPointer<EditBuffer> searched;
    int SearchOrigin = 0;
    // The part of the document searched: RegionLength characters from RegionStart, compared
    // lower-cased unless MatchCase. Every change of the text ends the search, so the document
    // holds the region as it was when the search began.
    int RegionStart = 0;
    int RegionLength = 0;
    QString SearchFor;
    int MatchPos = 0; // 1-based in the region; the next match is sought from the character after it
    int FirstMatchStart = 0;
    int lastMatchStart = -1;
};
