#include "document/FindHandler.h"

#include "document/EditBuffer.h"

namespace {

const QString Delimiters = QStringLiteral(" '\"+-*/=!<>.,;:()[]{}\\\t\r\n");

bool IsDelimiter(QChar character)
{
    return Delimiters.contains(character);
}

constexpr char16_t CapitalIWithDot = 0x0130;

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

bool FindHandler::FindIt(EditBuffer &document)
{
    if (FindText.isEmpty()) {
        SearchState = 0;
        return false;
    }
    if (searched != &document)
        SearchState = 0;
    const auto comparable = [this](const QString &text) { return MatchCase ? text : FoldCase(text); };
    for (;;) {
        switch (SearchState) {
        case 0:
            searched = &document;
            SearchOrigin = document.Selection().second;
            SearchRegion = comparable(document.Mid(SearchOrigin, document.Length() - SearchOrigin));
            SearchFor = comparable(FindText);
            MatchPos = 0;
            if (FindInRegion(document)) {
                FirstMatchStart = document.SelStart();
                SearchState = 1;
                return true;
            }
            FirstMatchStart = 0;
            SearchState = 2;
            break;
        case 1:
            if (FindInRegion(document))
                return true;
            SearchState = 2;
            break;
        case 2: {
            // Up to the first match of the cycle; without one, far enough to hold a match
            // that starts before the origin and reaches over it.
            const int length = FirstMatchStart != 0 ? FirstMatchStart : SearchOrigin + int(SearchFor.size()) - 1;
            SearchRegion = comparable(document.Mid(0, length));
            MatchPos = 0;
            SearchState = 3;
            break;
        }
        default:
            if (FindInRegion(document))
                return true;
            SearchState = 0;
            return false;
        }
    }
}

bool FindHandler::FindInRegion(EditBuffer &document)
{
    for (;;) {
        const qsizetype found = SearchRegion.indexOf(SearchFor, MatchPos);
        if (found < 0)
            return false;
        MatchPos = int(found) + 1;
        if (!WholeWord || IsWholeWord(int(found)))
            break;
    }
    const int start = MatchPos - 1 + (SearchState <= 1 ? SearchOrigin : 0);
    document.SetSelection(start, start + int(SearchFor.size()));
    lastMatchStart = start;
    MatchPos += int(SearchFor.size()) - 1; // matches never overlap
    return true;
}

bool FindHandler::IsWholeWord(int matchStart) const
{
    // The region's own ends bound a word, also where they cut through one of the document.
    const int matchEnd = matchStart + int(SearchFor.size());
    const bool left = matchStart == 0 || IsDelimiter(SearchRegion.at(matchStart - 1));
    const bool right = matchEnd >= SearchRegion.size() || IsDelimiter(SearchRegion.at(matchEnd));
    return left && right;
}

bool FindHandler::IsLastMatch(const EditBuffer &document) const
{
    if (SearchState == 0 || searched != &document)
        return false;
    const auto [start, end] = document.Selection();
    return start == lastMatchStart && end - start == SearchFor.size()
           && FoldCase(document.SelText()) == FoldCase(SearchFor);
}

bool FindHandler::Replace(EditBuffer &document, const QString &replacement)
{
    if (IsLastMatch(document)) {
        document.ReplaceSelection(replacement);
        SearchState = 0; // the text changed: the step below starts after the replacement
    }
    return FindIt(document);
}
