#include "wizard/JavaClassGenerator.h"

#include <QStringList>

namespace {

QString ClassHeader(const JavaClassFields &fields)
{
    QString header;
    if (fields.isAbstract)
        header += QStringLiteral("abstract ");
    if (fields.isFinal)
        header += QStringLiteral("final ");
    if (fields.isPublic || fields.kind != ClassKind::Application)
        header += QStringLiteral("public ");
    header += QStringLiteral("class ") + fields.className;
    switch (fields.kind) {
    case ClassKind::Application:
        if (!fields.superclass.isEmpty() && fields.superclass != QStringLiteral("Object")
            && fields.superclass != QStringLiteral("java.lang.Object"))
            header += QStringLiteral(" extends ") + fields.superclass;
        break;
    case ClassKind::Applet:
        header += QStringLiteral(" extends ") + KindSuperclass(ClassKind::Applet);
        break;
    case ClassKind::Servlet:
        header += QStringLiteral(" extends HttpServlet");
        break;
    case ClassKind::JSPTag:
        header += QStringLiteral(" extends TagSupport");
        break;
    }
    if (!fields.interfaces.isEmpty())
        header += QStringLiteral(" implements ") + fields.interfaces;
    return header;
}

QStringList Imports(ClassKind kind)
{
    switch (kind) {
    case ClassKind::Application:
        break;
    case ClassKind::Applet:
        return {QStringLiteral("import java.awt.*;")};
    case ClassKind::Servlet:
        // The servlet's body needs PrintWriter and IOException.
        return {QStringLiteral("import java.io.*;"), QStringLiteral("import javax.servlet.*;"),
                QStringLiteral("import javax.servlet.http.*;")};
    case ClassKind::JSPTag:
        return {QStringLiteral("import javax.servlet.jsp.*;"), QStringLiteral("import javax.servlet.jsp.tagext.*;")};
    }
    return {};
}

void AddPrologue(GeneratedLines &lines, const JavaClassFields &fields)
{
    if (!fields.packageName.isEmpty()) {
        lines.Add(0, QStringLiteral("package ") + fields.packageName + QLatin1Char(';'));
        lines.Add(0, QString());
    }
    const QStringList imports = Imports(fields.kind);
    for (const QString &line : imports)
        lines.Add(0, line);
    if (!imports.isEmpty())
        lines.Add(0, QString());
    lines.Open(0, ClassHeader(fields));
    lines.Add(1, QString());
    lines.MarkCaret();
}

void AddApplicationBody(GeneratedLines &lines, const JavaClassFields &fields)
{
    if (fields.constructor) {
        lines.Open(1, (fields.isPublic ? QStringLiteral("public ") : QString()) + fields.className + QStringLiteral("()"));
        lines.Add(2, QString());
        lines.MarkCaret();
        lines.Add(1, QStringLiteral("}"));
        lines.Add(1, QString());
    }
    if (fields.mainMethod) {
        lines.Open(1, QStringLiteral("public static void main(String[] args)"));
        if (fields.constructor) {
            lines.Add(2, QStringLiteral("new ") + fields.className + QStringLiteral("();"));
        } else {
            lines.Add(2, QString());
            lines.MarkCaret();
        }
        lines.Add(1, QStringLiteral("}"));
        lines.Add(1, QString());
    }
}

void AddAppletBody(GeneratedLines &lines)
{
    lines.Open(1, QStringLiteral("public void init()"));
    lines.Add(2, QString());
    lines.MarkCaret();
    lines.Add(1, QStringLiteral("}"));
    lines.Add(1, QString());
    lines.Open(1, QStringLiteral("public void paint(Graphics g)"));
    lines.Add(2, QString());
    lines.Add(1, QStringLiteral("}"));
    lines.Add(1, QString());
}

void AddServletBody(GeneratedLines &lines)
{
    const QString parameters = QStringLiteral(
        "(HttpServletRequest request,HttpServletResponse response) throws ServletException,IOException");
    lines.Open(1, QStringLiteral("public void doGet") + parameters);
    lines.Add(2, QStringLiteral("response.setContentType(\"text/html\");"));
    lines.Add(2, QStringLiteral("PrintWriter out=response.getWriter();"));
    lines.Add(2, QStringLiteral("HttpSession session = request.getSession();"));
    lines.Add(2, QStringLiteral("ServletContext application = getServletContext();"));
    lines.Add(2, QString());
    lines.Add(2, QString());
    lines.MarkCaret();
    lines.Add(2, QString());
    lines.Add(2, QStringLiteral("out.close();"));
    lines.Add(1, QStringLiteral("}"));
    lines.Add(1, QString());
    lines.Open(1, QStringLiteral("public void doPost") + parameters);
    lines.Add(2, QStringLiteral("doGet(request, response);"));
    lines.Add(1, QStringLiteral("}"));
    lines.Add(1, QString());
}

// One tag method: its writer in a try block whose failures become tag exceptions.
void AddTagMethod(GeneratedLines &lines, const QString &name, const QString &result, bool caret)
{
    lines.Open(1, QStringLiteral("public int ") + name + QStringLiteral("() throws JspException"));
    lines.Open(2, QStringLiteral("try"));
    lines.Add(3, QStringLiteral("JspWriter out=pageContext.getOut();"));
    lines.Add(3, QString());
    if (caret)
        lines.MarkCaret();
    if (lines.Format().nextLineBraces) {
        lines.Add(2, QStringLiteral("}"));
        lines.Open(2, QStringLiteral("catch(Exception e)"));
    } else {
        lines.Open(2, QStringLiteral("}catch(Exception e)"));
    }
    lines.Add(3, QStringLiteral("throw new JspTagException(e.getMessage());"));
    lines.Add(2, QStringLiteral("}"));
    lines.Add(2, QStringLiteral("return ") + result + QLatin1Char(';'));
    lines.Add(1, QStringLiteral("}"));
    lines.Add(1, QString());
}

} // namespace

QString KindSuperclass(ClassKind kind)
{
    switch (kind) {
    case ClassKind::Application:
        break;
    case ClassKind::Applet:
        return QStringLiteral("java.applet.Applet");
    case ClassKind::Servlet:
        return QStringLiteral("javax.servlet.http.HttpServlet");
    case ClassKind::JSPTag:
        return QStringLiteral("javax.servlet.jsp.tagext.TagSupport");
    }
    return QString();
}

GeneratedDocument GenerateJavaClass(const JavaClassFields &fields, const CodeFormat &format)
{
    GeneratedLines lines(format);
    AddPrologue(lines, fields);
    switch (fields.kind) {
    case ClassKind::Application:
        AddApplicationBody(lines, fields);
        break;
    case ClassKind::Applet:
        AddAppletBody(lines);
        break;
    case ClassKind::Servlet:
        AddServletBody(lines);
        break;
    case ClassKind::JSPTag:
        AddTagMethod(lines, QStringLiteral("doStartTag"), QStringLiteral("EVAL_BODY_INCLUDE"), true);
        AddTagMethod(lines, QStringLiteral("doEndTag"), QStringLiteral("EVAL_PAGE"), false);
        break;
    }
    lines.Add(0, QStringLiteral("}"));
    return {lines.Text(), lines.Caret(), DocumentEnvironment::Java};
}
