#include "document/DocumentFile.h"
#include "support/ExternalTool.h"
#include "support/GeneratedText.h"
#include "wizard/JavaClassGenerator.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(JavaClassFields)
Q_DECLARE_METATYPE(CodeFormat)

namespace {

const CodeFormat SameLineTabs{false, QStringLiteral("\t")};
const CodeFormat NextLineTabs{true, QStringLiteral("\t")};
const CodeFormat SameLineSpaces{false, QStringLiteral("    ")};
const CodeFormat NextLineSpaces{true, QStringLiteral("    ")};

JavaClassFields Fields(ClassKind kind, const QString &name)
{
    JavaClassFields fields;
    fields.kind = kind;
    fields.className = name;
    return fields;
}

QString HeaderLine(const QString &text)
{
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        if (line.contains(QStringLiteral("class ")))
            return line;
    }
    return QString();
}

} // namespace

class tst_JavaClassGenerator : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void worked_example();
    void layout_data();
    void layout();
    void class_header_data();
    void class_header();
    void indent_unit_and_end_data();
    void indent_unit_and_end();
    void compiles_with_javac_data();
    void compiles_with_javac();
};

void tst_JavaClassGenerator::worked_example()
{
    const GeneratedDocument document = GenerateJavaClass(Fields(ClassKind::Application, QStringLiteral("Hello")), SameLineTabs);
    const QStringList lines = {"public class Hello{", "\t", "\tpublic Hello(){", "\t\t", "\t}", "\t",
                               "\tpublic static void main(String[] args){", "\t\tnew Hello();", "\t}", "\t", "}"};
    QCOMPARE(document.text, lines.join(QStringLiteral("\r\n")));
    QCOMPARE(document.caret, 44);
    QCOMPARE(document.environment, DocumentEnvironment::Java);
}

void tst_JavaClassGenerator::layout_data()
{
    QTest::addColumn<JavaClassFields>("fields");
    QTest::addColumn<CodeFormat>("format");
    QTest::addColumn<QString>("expected");

    const JavaClassFields hello = Fields(ClassKind::Application, QStringLiteral("Hello"));
    QTest::newRow("worked_example_next_line")
        << hello << NextLineTabs
        << "public class Hello\n{\n\t\n\tpublic Hello()\n\t{\n\t\t|\n\t}\n\t\n"
           "\tpublic static void main(String[] args)\n\t{\n\t\tnew Hello();\n\t}\n\t\n}";

    JavaClassFields bare = hello;
    bare.constructor = false;
    bare.mainMethod = false;
    QTest::newRow("application_without_methods_caret_on_the_empty_line") << bare << SameLineTabs << "public class Hello{\n\t|\n}";

    JavaClassFields mainOnly = hello;
    mainOnly.constructor = false;
    QTest::newRow("application_main_only_caret_in_its_empty_body")
        << mainOnly << SameLineTabs << "public class Hello{\n\t\n\tpublic static void main(String[] args){\n\t\t|\n\t}\n\t\n}";

    JavaClassFields packaged = hello;
    packaged.packageName = QStringLiteral("a.b");
    packaged.isPublic = false;
    packaged.mainMethod = false;
    QTest::newRow("application_in_package_not_public")
        << packaged << SameLineTabs << "package a.b;\n\nclass Hello{\n\t\n\tHello(){\n\t\t|\n\t}\n\t\n}";

    QTest::newRow("applet_four_spaces")
        << Fields(ClassKind::Applet, QStringLiteral("Pic")) << SameLineSpaces
        << "import java.awt.*;\n\npublic class Pic extends java.applet.Applet{\n    \n    public void init(){\n        |\n    }\n"
           "    \n    public void paint(Graphics g){\n        \n    }\n    \n}";

    // java.io comes first: the body uses PrintWriter and IOException.
    QTest::newRow("servlet_imports_java_io")
        << Fields(ClassKind::Servlet, QStringLiteral("Serve")) << SameLineTabs
        << "import java.io.*;\nimport javax.servlet.*;\nimport javax.servlet.http.*;\n\npublic class Serve extends HttpServlet{\n\t\n"
           "\tpublic void doGet(HttpServletRequest request,HttpServletResponse response) throws ServletException,IOException{\n"
           "\t\tresponse.setContentType(\"text/html\");\n\t\tPrintWriter out=response.getWriter();\n"
           "\t\tHttpSession session = request.getSession();\n\t\tServletContext application = getServletContext();\n"
           "\t\t\n\t\t|\n\t\t\n\t\tout.close();\n\t}\n\t\n"
           "\tpublic void doPost(HttpServletRequest request,HttpServletResponse response) throws ServletException,IOException{\n"
           "\t\tdoGet(request, response);\n\t}\n\t\n}";

    const QString tagMethods =
        "\tpublic int doStartTag() throws JspException{\n\t\ttry{\n\t\t\tJspWriter out=pageContext.getOut();\n\t\t\t|\n"
        "\t\t}catch(Exception e){\n\t\t\tthrow new JspTagException(e.getMessage());\n\t\t}\n\t\treturn EVAL_BODY_INCLUDE;\n\t}\n\t\n"
        "\tpublic int doEndTag() throws JspException{\n\t\ttry{\n\t\t\tJspWriter out=pageContext.getOut();\n\t\t\t\n"
        "\t\t}catch(Exception e){\n\t\t\tthrow new JspTagException(e.getMessage());\n\t\t}\n\t\treturn EVAL_PAGE;\n\t}\n\t\n}";
    const QString tagPrologue = "import javax.servlet.jsp.*;\nimport javax.servlet.jsp.tagext.*;\n\npublic class Tag extends TagSupport";
    QTest::newRow("jsp_tag_catch_on_the_closing_line")
        << Fields(ClassKind::JSPTag, QStringLiteral("Tag")) << SameLineTabs << tagPrologue + "{\n\t\n" + tagMethods;
    QTest::newRow("jsp_tag_next_line_catch_on_its_own_line")
        << Fields(ClassKind::JSPTag, QStringLiteral("Tag")) << NextLineTabs
        << tagPrologue + "\n{\n\t\n"
               "\tpublic int doStartTag() throws JspException\n\t{\n\t\ttry\n\t\t{\n\t\t\tJspWriter out=pageContext.getOut();\n\t\t\t|\n"
               "\t\t}\n\t\tcatch(Exception e)\n\t\t{\n\t\t\tthrow new JspTagException(e.getMessage());\n\t\t}\n"
               "\t\treturn EVAL_BODY_INCLUDE;\n\t}\n\t\n"
               "\tpublic int doEndTag() throws JspException\n\t{\n\t\ttry\n\t\t{\n\t\t\tJspWriter out=pageContext.getOut();\n\t\t\t\n"
               "\t\t}\n\t\tcatch(Exception e)\n\t\t{\n\t\t\tthrow new JspTagException(e.getMessage());\n\t\t}\n"
               "\t\treturn EVAL_PAGE;\n\t}\n\t\n}";
}

void tst_JavaClassGenerator::layout()
{
    QFETCH(JavaClassFields, fields);
    QFETCH(CodeFormat, format);
    QFETCH(QString, expected);
    QCOMPARE(Marked(GenerateJavaClass(fields, format)), expected);
}

void tst_JavaClassGenerator::class_header_data()
{
    QTest::addColumn<JavaClassFields>("fields");
    QTest::addColumn<QString>("header");

    auto application = [](const QString &superclass, const QString &interfaces) {
        JavaClassFields fields = Fields(ClassKind::Application, QStringLiteral("A"));
        fields.superclass = superclass;
        fields.interfaces = interfaces;
        return fields;
    };
    QTest::newRow("superclass_Object_extends_nothing") << application("Object", "") << "public class A{";
    QTest::newRow("superclass_java_lang_Object_extends_nothing") << application("java.lang.Object", "") << "public class A{";
    QTest::newRow("superclass_test_is_case_sensitive") << application("object", "") << "public class A extends object{";
    QTest::newRow("interfaces_as_typed") << application("", "Runnable, Cloneable") << "public class A implements Runnable, Cloneable{";

    JavaClassFields modifiers = application("Thread", "Runnable");
    modifiers.isAbstract = true;
    modifiers.isFinal = true;
    QTest::newRow("modifiers_abstract_final_public_in_that_order")
        << modifiers << "abstract final public class A extends Thread implements Runnable{";
    modifiers.isPublic = false;
    modifiers.isFinal = false;
    QTest::newRow("application_not_public") << modifiers << "abstract class A extends Thread implements Runnable{";

    // The hidden Application boxes keep what was typed; the applet ignores them.
    JavaClassFields applet = modifiers;
    applet.kind = ClassKind::Applet;
    applet.interfaces.clear();
    QTest::newRow("applet_public_after_unticking_public") << applet << "abstract public class A extends java.applet.Applet{";
    applet.kind = ClassKind::Servlet;
    QTest::newRow("servlet_extends_simple_name") << applet << "abstract public class A extends HttpServlet{";
    applet.kind = ClassKind::JSPTag;
    applet.isAbstract = false;
    applet.isFinal = true;
    QTest::newRow("jsp_tag_extends_simple_name") << applet << "final public class A extends TagSupport{";
}

void tst_JavaClassGenerator::class_header()
{
    QFETCH(JavaClassFields, fields);
    QFETCH(QString, header);
    QCOMPARE(HeaderLine(GenerateJavaClass(fields, SameLineTabs).text), header);
}

void tst_JavaClassGenerator::indent_unit_and_end_data()
{
    QTest::addColumn<JavaClassFields>("fields");
    QTest::addColumn<bool>("nextLine");

    for (const bool nextLine : {false, true}) {
        const char *format = nextLine ? "next_line" : "same_line";
        JavaClassFields application = Fields(ClassKind::Application, QStringLiteral("App"));
        application.packageName = QStringLiteral("p");
        QTest::addRow("application_%s", format) << application << nextLine;
        application.constructor = false;
        QTest::addRow("application_main_only_%s", format) << application << nextLine;
        QTest::addRow("applet_%s", format) << Fields(ClassKind::Applet, QStringLiteral("Pic")) << nextLine;
        QTest::addRow("servlet_%s", format) << Fields(ClassKind::Servlet, QStringLiteral("Serve")) << nextLine;
        QTest::addRow("jsp_tag_%s", format) << Fields(ClassKind::JSPTag, QStringLiteral("Tag")) << nextLine;
    }
}

// Every level-n line begins with n units, the empty ones too, so the four-blank text is the
// tab text with each tab widened; the caret moves by the widening in front of it.
void tst_JavaClassGenerator::indent_unit_and_end()
{
    QFETCH(JavaClassFields, fields);
    QFETCH(bool, nextLine);
    const GeneratedDocument tabs = GenerateJavaClass(fields, {nextLine, QStringLiteral("\t")});
    const GeneratedDocument spaces = GenerateJavaClass(fields, {nextLine, QStringLiteral("    ")});
    QCOMPARE(spaces.text, QString(tabs.text).replace(QLatin1Char('\t'), QStringLiteral("    ")));
    QCOMPARE(spaces.caret, tabs.caret + 3 * int(tabs.text.left(tabs.caret).count(QLatin1Char('\t'))));
    QVERIFY(tabs.text.endsWith(QStringLiteral("\r\n}")));
    QVERIFY(!tabs.text.endsWith(QStringLiteral("\r\n")));
}

void tst_JavaClassGenerator::compiles_with_javac_data()
{
    QTest::addColumn<JavaClassFields>("fields");
    QTest::addColumn<CodeFormat>("format");

    JavaClassFields application = Fields(ClassKind::Application, QStringLiteral("Hello"));
    QTest::newRow("application_defaults") << application << SameLineTabs;

    JavaClassFields rich = application;
    rich.packageName = QStringLiteral("demo.app");
    rich.superclass = QStringLiteral("Thread");
    rich.interfaces = QStringLiteral("Cloneable, java.io.Serializable");
    rich.isFinal = true;
    QTest::newRow("application_final_extends_implements_in_package") << rich << NextLineSpaces;

    JavaClassFields abstractClass = application;
    abstractClass.isAbstract = true;
    abstractClass.mainMethod = false;
    abstractClass.superclass = QStringLiteral("java.lang.Object");
    QTest::newRow("application_abstract_constructor_only") << abstractClass << NextLineTabs;

    JavaClassFields hidden = application;
    hidden.isPublic = false;
    hidden.constructor = false;
    QTest::newRow("application_not_public_main_only") << hidden << SameLineSpaces;

    JavaClassFields bare = application;
    bare.constructor = false;
    bare.mainMethod = false;
    QTest::newRow("application_without_methods") << bare << NextLineTabs;

    JavaClassFields applet = Fields(ClassKind::Applet, QStringLiteral("Pic"));
    QTest::newRow("applet_same_line") << applet << SameLineTabs;
    applet.packageName = QStringLiteral("demo.web");
    applet.interfaces = QStringLiteral("Runnable");
    applet.isAbstract = true; // abstract, or run() would be missing
    QTest::newRow("applet_abstract_runnable_next_line") << applet << NextLineSpaces;

    JavaClassFields servlet = Fields(ClassKind::Servlet, QStringLiteral("Serve"));
    QTest::newRow("servlet_same_line") << servlet << SameLineTabs;
    servlet.packageName = QStringLiteral("demo.web");
    servlet.isFinal = true;
    servlet.interfaces = QStringLiteral("Cloneable");
    QTest::newRow("servlet_final_next_line") << servlet << NextLineSpaces;

    JavaClassFields tag = Fields(ClassKind::JSPTag, QStringLiteral("Tag"));
    QTest::newRow("jsp_tag_same_line") << tag << SameLineSpaces;
    tag.packageName = QStringLiteral("demo.tags");
    tag.isFinal = true;
    QTest::newRow("jsp_tag_final_next_line") << tag << NextLineTabs;
}

// Saved the way a document is saved, under its package's folders, and built by javac;
// servlets and tags against Debian's servlet and JSP API jars.
void tst_JavaClassGenerator::compiles_with_javac()
{
    QFETCH(JavaClassFields, fields);
    QFETCH(CodeFormat, format);
    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    const QString folder = QString(fields.packageName).replace(QLatin1Char('.'), QLatin1Char('/'));
    QVERIFY(QDir(tree.path()).mkpath(folder.isEmpty() ? QStringLiteral(".") : folder));
    const QString source = QDir(tree.filePath(folder)).filePath(fields.className + QStringLiteral(".java"));
    DocumentFormat onDisk;
    QVERIFY(WriteDocument(source, GenerateJavaClass(fields, format).text, onDisk).ok);

    const ToolRun javac = RunTool(QStringLiteral("javac"),
                                  {QStringLiteral("-d"), QStringLiteral("classes"), QStringLiteral("-proc:none"),
                                   QStringLiteral("-cp"), ServletClassPath(), source},
                                  tree.path());
    QVERIFY2(javac.ok, qPrintable(javac.output));
    QVERIFY(QFile::exists(QDir(tree.filePath(QStringLiteral("classes/") + folder)).filePath(fields.className + QStringLiteral(".class"))));
}

QTEST_GUILESS_MAIN(tst_JavaClassGenerator)
#include "tst_JavaClassGenerator.moc"
