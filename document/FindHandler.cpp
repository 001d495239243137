#include "document/FindHandler.h"

#include "document/EditBuffer.h"

#include <algorithm>

namespace {

const QString Delimiters = QStringLiteral(" '\"+-*/=!<>.,;:()[]{}\\\t\r\n");

bool IsDelimiter(QChar character)
{
    return Delimiters.contains(character);
}

constexpr char16_t CapitalIWithDot = 0x0130;

// The first piece of the document a step reads, and the most it reads at once.
constexpr int FirstPiece = 256;
constexpr int LargestPiece = 65536;

// Lower case one character at a time, so that every offset in the result is the same offset
// in the text ("İ" would become two characters in a whole-string lower-casing). A character
// whose lower case takes another number of UTF-16 units stays as it is.
QString FoldCase(const QString &text)
{
    QString folded = text;
    for (qsizetype index = 0; index < folded.size(); ++index) {
        const QChar unit = folded.at(index);
        if (unit.isHighSurrogate() && index + 1 < folded.size() && folded.at(index + 1).isLowSurrogate()) {
            const char32_t lower = QChar::toLower(QChar::surrogateToUcs4(unit, folded.at(index + 1)));
            if (QChar::requiresSurrogates(lower)) {
                folded[index] = QChar(QChar::highSurrogate(lower));
                folded[index + 1] = QChar(QChar::lowSurrogate(lower));
            }
            ++index;
        } else if (unit == QChar(CapitalIWithDot)) {
            folded[index] = QLatin1Char('i'); // Qt knows only its two-character lower case
        } else {
            const char32_t lower = QChar::toLower(char32_t(unit.unicode()));
            if (!QChar::requiresSurrogates(lower))
                folded[index] = QChar(char16_t(lower));
        }
    }
    return folded;
}

} // namespace

QString FindHandler::CannotFindMessage() const
{
    return QStringLiteral("Cannot find \"") + FindText + QLatin1Char('"');
}

QString FindHandler::Comparable(const QString &text) const
{
    return MatchCase ? text : FoldCase(text);
}

bool FindHandler::FindIt(EditBuffer &document)
{
    if (FindText.isEmpty()) {
        SearchState = Search::None;
        return false;
    }
    if (searched != &document)
        SearchState = Search::None;
    for (;;) {
        switch (SearchState) {
        case Search::None:
            searched = &document;
            SearchOrigin = document.Selection().second;
            RegionStart = SearchOrigin;
            RegionLength = std::max(document.Length() - SearchOrigin, 0);
            SearchFor = Comparable(FindText);
            MatchPos = 0;
            if (FindInRegion(document)) {
                FirstMatchStart = document.SelStart();
                SearchState = Search::AfterOrigin;
                return true;
            }
            FirstMatchStart = 0;
            SearchState = Search::AboutToWrap;
            break;
        case Search::AfterOrigin:
            if (FindInRegion(document))
                return true;
            SearchState = Search::AboutToWrap;
            break;
        case Search::AboutToWrap:
            // Up to the first match of the cycle; without one, far enough to hold a match
            // that starts before the origin and reaches over it.
            RegionStart = 0;
            RegionLength = std::min(FirstMatchStart != 0 ? FirstMatchStart : SearchOrigin + int(SearchFor.size()) - 1,
                                    document.Length());
            MatchPos = 0;
            SearchState = Search::BeforeOrigin;
            break;
        case Search::BeforeOrigin:
            if (FindInRegion(document))
                return true;
            SearchState = Search::None;
            return false;
        }
    }
}

int FindHandler::NextInRegion(const EditBuffer &document, int from) const
{
    // Read and compared a piece at a time, each reaching far enough past its end to hold a
    // match that starts inside it; the pieces grow, so a far match takes few reads.
    const int length = int(SearchFor.size());
    int piece = FirstPiece;
    for (int at = from; at + length <= RegionLength; at += piece, piece = std::min(piece * 2, LargestPiece)) {
        const int take = std::min(piece + length - 1, RegionLength - at);
        const qsizetype found = Comparable(document.Mid(RegionStart + at, take)).indexOf(SearchFor);
        if (found >= 0)
            return at + int(found);
    }
    return -1;
}

bool FindHandler::FindInRegion(EditBuffer &document)
{
    for (;;) {
        const int found = NextInRegion(document, MatchPos);
        if (found < 0)
            return false;
        MatchPos = found + 1;
        if (!WholeWord || IsWholeWord(document, found))
            break;
    }
    const int start = RegionStart + MatchPos - 1;
    document.SetSelection(start, start + int(SearchFor.size()));
    lastMatchStart = start;
    MatchPos += int(SearchFor.size()) - 1; // matches never overlap
    return true;
}

bool FindHandler::IsWholeWord(const EditBuffer &document, int matchStart) const
{
    // The region's own ends bound a word, also where they cut through one of the document.
    const int matchEnd = matchStart + int(SearchFor.size());
    const auto delimited = [&](int at) {
        const QString character = document.Mid(RegionStart + at, 1);
        return !character.isEmpty() && IsDelimiter(character.front());
    };
    return (matchStart == 0 || delimited(matchStart - 1)) && (matchEnd >= RegionLength || delimited(matchEnd));
}

bool FindHandler::IsLastMatch(const EditBuffer &document) const
{
    if (SearchState == Search::None || searched != &document)
        return false;
    const auto [start, end] = document.Selection();
    return start == lastMatchStart && end - start == SearchFor.size()
           && FoldCase(document.SelText()) == FoldCase(SearchFor);
}

bool FindHandler::Replace(EditBuffer &document, const QString &replacement)
{
    if (IsLastMatch(document)) {
        document.ReplaceSelection(replacement);
        SearchState = Search::None; // the text changed: the step below starts after the replacement
    }
    return FindIt(document);
}
