#include "document/WebSyntax.h"

#include "document/JavaSyntax.h"

namespace {

enum class Html { Text, Comment, Tag, DoubleValue, SingleValue, Body };
enum class Element { Plain, Script, Style };
enum class Jsp { None, Code, Directive, Comment };

// Everything a line can leave open, packed into the block state.
struct WebState {
    Html html = Html::Text;
    Element element = Element::Plain;
    Jsp jsp = Jsp::None;
    JavaSyntax::State java = JavaSyntax::Code;

    static WebState Unpack(int state)
    {
        if (state < 0)
            return {};
        return {static_cast<Html>(state & 0xF), static_cast<Element>((state >> 4) & 0xF), static_cast<Jsp>((state >> 8) & 0xF),
                static_cast<JavaSyntax::State>((state >> 12) & 0xF)};
    }
    int Pack() const
    {
        return static_cast<int>(html) | static_cast<int>(element) << 4 | static_cast<int>(jsp) << 8 | static_cast<int>(java) << 12;
    }
};

bool IsNameCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == u'-' || character == u'_' || character == u':' || character == u'.';
}

// The first of the two texts from `from` on, or -1; which tells which one it was.
qsizetype FirstOf(QStringView line, qsizetype from, QStringView one, QStringView other, bool &isOne)
{
    const qsizetype first = line.indexOf(one, from);
    const qsizetype second = line.indexOf(other, from);
    isOne = first >= 0 && (second < 0 || first < second);
    return isOne ? first : second;
}

// Where `</script` or `</style` (the element's own) starts from `from` on, or -1.
qsizetype BodyEnd(QStringView line, qsizetype from, Element element)
{
    const QStringView name = element == Element::Script ? QStringView(u"script") : QStringView(u"style");
    for (qsizetype at = line.indexOf(u"</", from); at >= 0; at = line.indexOf(u"</", at + 2)) {
        if (line.sliced(at + 2).startsWith(name, Qt::CaseInsensitive))
            return at;
    }
    return -1;
}

class LineScanner {
public:
    LineScanner(QStringView line, WebState state, SyntaxTokens &tokens) : line(line), state(state), tokens(tokens) {}

    WebState Run()
    {
        while (position < line.size()) {
            if (state.jsp == Jsp::Comment)
                JspComment();
            else if (state.jsp == Jsp::Code)
                JspCode();
            else if (state.jsp == Jsp::Directive)
                JspDirective();
            else if (line.sliced(position).startsWith(u"<%"))
                JspOpening();
            else if (state.html == Html::Text)
                Text();
            else if (state.html == Html::Comment)
                Comment();
            else if (state.html == Html::Tag)
                Tag();
            else if (state.html == Html::Body)
                Body();
            else
                Value();
        }
        return state;
    }

private:
    bool At(qsizetype index, char16_t character) const { return index < line.size() && line[index] == character; }

    void JspOpening()
    {
        if (line.sliced(position).startsWith(u"<%--")) {
            AddToken(tokens, position, position + 4, TokenKind::Comment);
            position += 4;
            state.jsp = Jsp::Comment;
            return;
        }
        const bool marked = At(position + 2, u'@') || At(position + 2, u'!') || At(position + 2, u'=');
        const qsizetype end = position + (marked ? 3 : 2);
        AddToken(tokens, position, end, TokenKind::JspDelimiter);
        state.jsp = At(position + 2, u'@') ? Jsp::Directive : Jsp::Code;
        state.java = JavaSyntax::Code;
        position = end;
    }

    void JspComment()
    {
        const qsizetype close = line.indexOf(u"--%>", position);
        const qsizetype end = close < 0 ? line.size() : close + 4;
        AddToken(tokens, position, end, TokenKind::Comment);
        position = end;
        if (close >= 0)
            state.jsp = Jsp::None;
    }

    // The JSP container ends the code at the first %>, whatever Java would make of it.
    void JspCode()
    {
        const qsizetype close = line.indexOf(u"%>", position);
        const qsizetype end = close < 0 ? line.size() : close;
        state.java = JavaSyntax::Scan(line, position, end, state.java, tokens);
        position = end;
        if (close >= 0) {
            AddToken(tokens, close, close + 2, TokenKind::JspDelimiter);
            position = close + 2;
            state.jsp = Jsp::None;
            state.java = JavaSyntax::Code;
        }
    }

    // <%@ page import="java.util.*" %>: the directive's name, its attributes and values.
    void JspDirective()
    {
        const QChar character = line[position];
        if (line.sliced(position).startsWith(u"%>")) {
            AddToken(tokens, position, position + 2, TokenKind::JspDelimiter);
            position += 2;
            state.jsp = Jsp::None;
        } else if (character == u'"' || character == u'\'') {
            const qsizetype close = line.indexOf(character, position + 1);
            const qsizetype end = close < 0 ? line.size() : close + 1;
            AddToken(tokens, position, end, TokenKind::Value);
            position = end;
        } else if (IsNameCharacter(character)) {
            qsizetype end = position + 1;
            while (end < line.size() && IsNameCharacter(line[end]))
                ++end;
            qsizetype next = end;
            while (next < line.size() && line[next].isSpace())
                ++next;
            AddToken(tokens, position, end, At(next, u'=') ? TokenKind::Attribute : TokenKind::Keyword);
            position = end;
        } else {
            ++position;
        }
    }

    void Text()
    {
        qsizetype next = position;
        while (next < line.size() && line[next] != u'<' && line[next] != u'&')
            ++next;
        position = next;
        if (position >= line.size() || line.sliced(position).startsWith(u"<%"))
            return;
        if (line[position] == u'&') {
            Entity();
        } else if (line.sliced(position).startsWith(u"<!--")) {
            AddToken(tokens, position, position + 4, TokenKind::Comment);
            position += 4;
            state.html = Html::Comment;
        } else if (position + 1 < line.size() && (line[position + 1].isLetter() || line[position + 1] == u'/' || line[position + 1] == u'!' || line[position + 1] == u'?')) {
            OpeningTag();
        } else {
            ++position;
        }
    }

    // &amp; &#160; &#xA0;
    void Entity()
    {
        qsizetype end = position + 1;
        if (At(end, u'#'))
            ++end;
        const qsizetype name = end;
        while (end < line.size() && line[end].isLetterOrNumber())
            ++end;
        if (end > name && At(end, u';')) {
            AddToken(tokens, position, end + 1, TokenKind::Entity);
            position = end + 1;
        } else {
            ++position;
        }
    }

    void OpeningTag()
    {
        qsizetype end = position + 1;
        const bool closing = At(end, u'/');
        if (closing || At(end, u'!') || At(end, u'?'))
            ++end;
        const qsizetype name = end;
        while (end < line.size() && IsNameCharacter(line[end]))
            ++end;
        AddToken(tokens, position, end, TokenKind::Tag);
        const QStringView tag = line.sliced(name, end - name);
        state.element = Element::Plain;
        if (!closing && tag.compare(u"script", Qt::CaseInsensitive) == 0)
            state.element = Element::Script;
        else if (!closing && tag.compare(u"style", Qt::CaseInsensitive) == 0)
            state.element = Element::Style;
        state.html = Html::Tag;
        position = end;
    }

    void Comment()
    {
        bool closes = false;
        const qsizetype stop = FirstOf(line, position, u"-->", u"<%", closes);
        const qsizetype end = stop < 0 ? line.size() : stop + (closes ? 3 : 0);
        AddToken(tokens, position, end, TokenKind::Comment);
        position = end;
        if (closes)
            state.html = Html::Text;
    }

    void Tag()
    {
        const QChar character = line[position];
        if (character == u'>' || (character == u'/' && At(position + 1, u'>')) || (character == u'?' && At(position + 1, u'>'))) {
            const qsizetype end = position + (character == u'>' ? 1 : 2);
            AddToken(tokens, position, end, TokenKind::Tag);
            position = end;
            // A script or style element written <script/> has no body.
            state.html = character == u'>' && state.element != Element::Plain ? Html::Body : Html::Text;
            if (state.html == Html::Text)
                state.element = Element::Plain;
        } else if (character == u'"' || character == u'\'') {
            AddToken(tokens, position, position + 1, TokenKind::Value);
            ++position;
            state.html = character == u'"' ? Html::DoubleValue : Html::SingleValue;
        } else if (character == u'=') {
            ++position;
            while (position < line.size() && line[position].isSpace())
                ++position;
            if (position < line.size() && line[position] != u'"' && line[position] != u'\'' && line[position] != u'>' && !line.sliced(position).startsWith(u"<%")) {
                qsizetype end = position;
                while (end < line.size() && !line[end].isSpace() && line[end] != u'>' && !line.sliced(end).startsWith(u"<%"))
                    ++end;
                AddToken(tokens, position, end, TokenKind::Value);
                position = end;
            }
        } else if (!character.isSpace() && character != u'<' && character != u'/') {
            qsizetype end = position + 1;
            while (end < line.size() && !line[end].isSpace() && line[end] != u'=' && line[end] != u'>' && line[end] != u'<' && line[end] != u'/'
                   && line[end] != u'"' && line[end] != u'\'')
                ++end;
            AddToken(tokens, position, end, TokenKind::Attribute);
            position = end;
        } else {
            ++position;
        }
    }

    void Value()
    {
        const QStringView quote = state.html == Html::DoubleValue ? QStringView(u"\"") : QStringView(u"'");
        bool closes = false;
        const qsizetype stop = FirstOf(line, position, quote, u"<%", closes);
        const qsizetype end = stop < 0 ? line.size() : stop + (closes ? 1 : 0);
        AddToken(tokens, position, end, TokenKind::Value);
        position = end;
        if (closes)
            state.html = Html::Tag;
    }

    // Up to the element's closing tag, which Text then colours as a tag.
    void Body()
    {
        const qsizetype close = BodyEnd(line, position, state.element);
        const qsizetype code = line.indexOf(u"<%", position);
        const bool jspFirst = code >= 0 && (close < 0 || code < close);
        const qsizetype end = jspFirst ? code : (close < 0 ? line.size() : close);
        AddToken(tokens, position, end, TokenKind::Embedded);
        position = end;
        if (!jspFirst && close >= 0) {
            state.html = Html::Text;
            state.element = Element::Plain;
        }
    }

    QStringView line;
    WebState state;
    SyntaxTokens &tokens;
    qsizetype position = 0;
};

} // namespace

int WebSyntax::Scan(QStringView line, int state, SyntaxTokens &tokens)
{
    return LineScanner(line, WebState::Unpack(state), tokens).Run().Pack();
}
