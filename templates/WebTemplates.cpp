#include "templates/WebTemplates.h"

#include "settings/modUtility.h"
#include "document/EditBuffer.h"
#include "templates/BlockTemplate.h"
#include "templates/IndentEngine.h"
#include "templates/InlineTemplate.h"

namespace {

// The servlet API has neither response.getCookies() nor response.setCookie(), nor a Cookie
// without a name and value: the blocks use the calls that exist, so that they compile. A
// Cookie's name must not be empty, or the constructor throws at run time.
const BlockTemplate SetCookieBlock{{
    {0, {"Cookie c=new Cookie(\"name\",\"value\");"}},
    {0, {Selected("//TODO: write data to cookie")}},
    {0, {"response.addCookie(c);"}},
}};

// getCookies() is null when the request brings none, so the loop checks first.
const BlockTemplate ReadCookiesBlock{{
    {0, {"Cookie[] ca=request.getCookies();"}},
    {0, {"for(int i=0;ca!=null&&i<ca.length;i++)", BraceBreak, "{"}},
    {1, {Selected("//TODO: process cookies")}},
    {0, {"}"}},
}};

const BlockTemplate FileReadBlock{{
    {0, {}},
    {0, {"final String filename=application.getRealPath(\"", Caret, "\");  //TODO: enter source filename"}},
    {0, {"BufferedReader fin=new BufferedReader(new FileReader(filename));"}},
    {0, {"String buf=\"\";"}},
    {0, {"while((buf=fin.readLine())!=null)", BraceBreak, "{"}},
    {1, {"//TODO: process buf"}},
    {0, {"}"}},
    {0, {"fin.close();"}},
    {0, {}},
}};

BlockTemplate FileWriteBlock(bool append)
{
    return {{
        {0, {}},
        {0, {"final String filename=application.getRealPath(\"", Caret, "\");  //TODO: enter destination filename"}},
        {0, {"PrintWriter fout=new PrintWriter(new FileWriter(filename", append ? ",true" : "", "));"}},
        {0, {"//TODO: ", append ? "append" : "write", " data to file"}},
        {0, {"fout.close();"}},
        {0, {}},
    }};
}

InlineTemplate Wrap(const char *head, const char *tail)
{
    return {QString::fromLatin1(head), QString::fromLatin1(tail)};
}

// Replaces the selection; the caret stays behind the head, inside the first empty value.
InlineTemplate EmptyTag(const char *head, const char *tail)
{
    return {QString::fromLatin1(head), QString::fromLatin1(tail), false};
}

} // namespace

void InsertScriptlet(EditBuffer &buffer, const CodeFormat &format)
{
    const bool multiLine = SelectLines(buffer, false).size() > 1; // ends normalised, not widened
    const QString prefix = BlockPrefix(buffer, format, -1);
    const QString suffix = BlockSuffix(buffer, format, -1);
    const QString head = multiLine ? prefix + QStringLiteral("<%") + LineBreak : QStringLiteral("<%");
    const QString tail = multiLine ? LineBreak + QStringLiteral("%>") + suffix : QStringLiteral("%>");
    const QString selected = buffer.SelText();
    const int start = buffer.SelStart() + int(head.size());
    buffer.ReplaceSelection(head + selected + tail);
    buffer.SetSelection(start, start + int(selected.size()));
}

void InsertHyperlink(EditBuffer &buffer, const CodeFormat &format)
{
    InsertInlineTemplate(buffer, {ApplyHTMLCase(QStringLiteral("<a href=\"\">"), format.upperHTML),
                                  ApplyHTMLCase(QStringLiteral("</a>"), format.upperHTML), true, 2});
}

void InsertImage(EditBuffer &buffer, const CodeFormat &format)
{
    InsertInlineTemplate(buffer,
                         {ApplyHTMLCase(QStringLiteral("<img src=\"\">"), format.upperHTML), QString(), false, 2});
}

void InsertColor(EditBuffer &buffer, const std::function<QString(const QString &initColor)> &Start)
{
    const QString result = Start(buffer.SelText());
    if (!result.isEmpty())
        buffer.ReplaceSelection(result);
}

void InsertWebTemplate(EditBuffer &buffer, const CodeFormat &format, WebTemplate item)
{
    switch (item) {
    case WebTemplate::Import:
        return InsertInlineTemplate(buffer, Wrap("<%@page import=\"", "\"%>"));
    case WebTemplate::Include:
        return InsertInlineTemplate(buffer, Wrap("<%@include file=\"", "\"%>"));
    case WebTemplate::Scriptlet:
        return InsertScriptlet(buffer, format);
    case WebTemplate::UseBean:
        return InsertInlineTemplate(buffer, EmptyTag("<jsp:useBean class=\"", "\" id=\"\" scope=\"page\"/>"));
    case WebTemplate::SetProperty:
        return InsertInlineTemplate(buffer, EmptyTag("<jsp:setProperty name=\"", "\" property=\"\" value=\"\"/>"));
    case WebTemplate::GetProperty:
        return InsertInlineTemplate(buffer, EmptyTag("<jsp:getProperty name=\"", "\" property=\"\"/>"));
    case WebTemplate::ServletPrintln:
        return InsertInlineTemplate(buffer, Wrap("out.println(", ");"));
    case WebTemplate::EncodeURL:
        return InsertInlineTemplate(buffer, Wrap("response.encodeURL(", ")"));
    case WebTemplate::SetCookie:
        return InsertBlockTemplate(buffer, format, SetCookieBlock);
    case WebTemplate::ReadCookies:
        return InsertBlockTemplate(buffer, format, ReadCookiesBlock);
    case WebTemplate::FileRead:
        return InsertBlockTemplate(buffer, format, FileReadBlock);
    case WebTemplate::FileWrite:
        return InsertBlockTemplate(buffer, format, FileWriteBlock(false));
    case WebTemplate::FileAppend:
        return InsertBlockTemplate(buffer, format, FileWriteBlock(true));
    case WebTemplate::Hyperlink:
        return InsertHyperlink(buffer, format);
    case WebTemplate::Image:
        return InsertImage(buffer, format);
    }
}

const TemplateMenu<WebTemplate> &JspMenu()
{
    using enum WebTemplate;
    static const TemplateMenu<WebTemplate> menu{
        {"mnuJSP", "&JSP"},
        {{"mnuJSPBean", "Java&Beans"}},
        {
            {Import, "mnuJSPImport", -1, "I&mport Package", "", ""},
            {Include, "mnuJSPInclude", -1, "&Include Page", "", ""},
            {Scriptlet, "mnuJSPScriptlet", -1, "&Scriptlet", "Ctrl+Q", ""},
            {UseBean, "mnuJSPBeanUse", -1, "&useBean", "", "mnuJSPBean"},
            {SetProperty, "mnuJSPBeanSet", -1, "&setProperty", "", "mnuJSPBean"},
            {GetProperty, "mnuJSPBeanGet", -1, "&getProperty", "", "mnuJSPBean"},
        },
    };
    return menu;
}

const TemplateMenu<WebTemplate> &ServletMenu()
{
    using enum WebTemplate;
    static const TemplateMenu<WebTemplate> menu{
        {"mnuServlet", "&Servlet"},
        {{"mnuServletCookie", "&Cookies"}, {"mnuServletFile", "&File I/O"}},
        {
            {ServletPrintln, "mnuServletPrintln", -1, "out.print&ln()", "Ctrl+L", ""},
            {EncodeURL, "mnuServletEncode", -1, "response.&encodeURL()", "Ctrl+E", ""},
            {SetCookie, "mnuServletCookieSet", -1, "&Set Cookie", "", "mnuServletCookie"},
            {ReadCookies, "mnuServletCookieRead", -1, "&Read Cookies", "", "mnuServletCookie"},
            {FileRead, "mnuServletFileRead", -1, "&Read", "", "mnuServletFile"},
            {FileWrite, "mnuServletFileWrite", 0, "&Write", "", "mnuServletFile"},
            {FileAppend, "mnuServletFileWrite", 1, "&Append", "", "mnuServletFile"},
        },
    };
    return menu;
}
