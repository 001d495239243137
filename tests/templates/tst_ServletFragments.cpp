#include "document/DocumentFile.h"
#include "support/ExternalTool.h"
#include "support/MarkedText.h"
#include "templates/WebTemplates.h"
#include "wizard/JavaClassGenerator.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(WebTemplate)

namespace {

// A Servlet-menu command as the user gives it: what is typed at the caret first, in the
// marked notation (the part to select between "[" and "]", else "|"), then the template.
struct Fragment {
    const char *name;
    WebTemplate item;
    const char *typed;
    const char *expected; // a piece of the finished source
};

const Fragment Fragments[] = {
    {"PrintEmpty", WebTemplate::ServletPrintln, "|", "out.println();"},
    {"PrintText", WebTemplate::ServletPrintln, "[\"hello\"]", "out.println(\"hello\");"},
    {"EncodeURL", WebTemplate::EncodeURL, "String address=[\"index.jsp\"];",
     "String address=response.encodeURL(\"index.jsp\");"},
    {"SetCookie", WebTemplate::SetCookie, "|", "response.addCookie(c);"},
    {"ReadCookies", WebTemplate::ReadCookies, "|", "request.getCookies();"},
    {"FileRead", WebTemplate::FileRead, "|", "fin.close();"},
    {"FileWrite", WebTemplate::FileWrite, "|", "new FileWriter(filename));"},
    {"FileAppend", WebTemplate::FileAppend, "|", "new FileWriter(filename,true));"},
};

// A program standing in for a servlet container: a request that brings no cookies, a response
// that prints every cookie added to it, and a caret where a fragment goes. %1 is its name.
const char *const RequestProgram = "import java.lang.reflect.Proxy;\n"
                                   "import javax.servlet.http.*;\n"
                                   "\n"
                                   "public class %1 {\n"
                                   "\tpublic static void main(String[] args) {\n"
                                   "\t\tHttpServletRequest request=(HttpServletRequest)Proxy.newProxyInstance(\n"
                                   "\t\t\t%1.class.getClassLoader(),new Class<?>[]{HttpServletRequest.class},\n"
                                   "\t\t\t(proxy,method,arguments)->null);\n"
                                   "\t\tHttpServletResponse response=(HttpServletResponse)Proxy.newProxyInstance(\n"
                                   "\t\t\t%1.class.getClassLoader(),new Class<?>[]{HttpServletResponse.class},\n"
                                   "\t\t\t(proxy,method,arguments)->{\n"
                                   "\t\t\t\tif(method.getName().equals(\"addCookie\")){\n"
                                   "\t\t\t\t\tCookie added=(Cookie)arguments[0];\n"
                                   "\t\t\t\t\tSystem.out.println(added.getName()+\"=\"+added.getValue());\n"
                                   "\t\t\t\t}\n"
                                   "\t\t\t\treturn null;\n"
                                   "\t\t\t});\n"
                                   "\t\t|\n"
                                   "\t}\n"
                                   "}";

} // namespace

// Every fragment of the Servlet menu, inserted where the New File dialog's servlet leaves the
// caret in doGet, builds with javac against Debian's servlet and JSP API jars.
class tst_ServletFragments : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void compile_in_a_servlet_data();
    void compile_in_a_servlet();
    void cookie_fragments_run_in_a_request_data();
    void cookie_fragments_run_in_a_request();
};

void tst_ServletFragments::compile_in_a_servlet_data()
{
    QTest::addColumn<int>("indent");
    QTest::addColumn<bool>("nextLine");
    QTest::newRow("same_line_tabs") << 0 << false;
    QTest::newRow("next_line_four_blanks") << 4 << true;
}

void tst_ServletFragments::compile_in_a_servlet()
{
    QFETCH(int, indent);
    QFETCH(bool, nextLine);
    const CodeFormat format{nextLine, IndentUnit(indent)};
    QTemporaryDir tree;
    QVERIFY(tree.isValid());

    QStringList arguments{QStringLiteral("-d"), QStringLiteral("classes"), QStringLiteral("-proc:none"),
                          QStringLiteral("-cp"), ServletClassPath()};
    for (const Fragment &fragment : Fragments) {
        JavaClassFields fields;
        fields.kind = ClassKind::Servlet;
        fields.className = QString::fromLatin1(fragment.name);
        const GeneratedDocument servlet = GenerateJavaClass(fields, format);

        MarkedDocument document;
        EditBuffer &buffer = document.Make(QString(servlet.text).insert(servlet.caret, u'|').replace(QStringLiteral("\r\n"),
                                                                                                   QStringLiteral("\n")));
        const MarkedText typed = ParseMarked(QString::fromLatin1(fragment.typed));
        const int start = buffer.SelStart();
        buffer.ReplaceSelection(typed.text);
        buffer.SetSelection(start + typed.start, start + typed.end);
        InsertWebTemplate(buffer, format, fragment.item);
        QVERIFY2(buffer.Text().contains(QString::fromLatin1(fragment.expected)), fragment.name);

        const QString source = tree.filePath(fields.className + QStringLiteral(".java"));
        DocumentFormat onDisk;
        QVERIFY(WriteDocument(source, buffer.Text(), onDisk).ok);
        arguments << source;
    }
    const ToolRun javac = RunTool(QStringLiteral("javac"), arguments, tree.path());
    QVERIFY2(javac.ok, qPrintable(javac.output));
    for (const Fragment &fragment : Fragments)
        QVERIFY(QFile::exists(tree.filePath(QStringLiteral("classes/") + QString::fromLatin1(fragment.name) + QStringLiteral(".class"))));
}

void tst_ServletFragments::cookie_fragments_run_in_a_request_data()
{
    QTest::addColumn<WebTemplate>("item");
    QTest::addColumn<QString>("printed");
    // The servlet API refuses a cookie without a name.
    QTest::newRow("SetCookie") << WebTemplate::SetCookie << "name=value";
    // getCookies() is null when the request brings none.
    QTest::newRow("ReadCookies") << WebTemplate::ReadCookies << "";
}

// Each fragment, compiled into a program that hands it a request and a response, runs to the
// end under the real servlet API.
void tst_ServletFragments::cookie_fragments_run_in_a_request()
{
    QFETCH(WebTemplate, item);
    QFETCH(QString, printed);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    MarkedDocument document;
    EditBuffer &buffer = document.Make(QString::fromLatin1(RequestProgram).arg(name));
    InsertWebTemplate(buffer, CodeFormat(), item);
    const QString source = tree.filePath(name + QStringLiteral(".java"));
    DocumentFormat onDisk;
    QVERIFY(WriteDocument(source, buffer.Text(), onDisk).ok);

    const ToolRun javac = RunTool(QStringLiteral("javac"),
                                  {QStringLiteral("-d"), QStringLiteral("classes"), QStringLiteral("-proc:none"),
                                   QStringLiteral("-cp"), ServletClassPath(), source},
                                  tree.path());
    QVERIFY2(javac.ok, qPrintable(javac.output));
    const ToolRun java = RunTool(QStringLiteral("java"),
                                 {QStringLiteral("-cp"), ServletClassPath() + QStringLiteral(":classes"), name},
                                 tree.path());
    QVERIFY2(java.ok, qPrintable(java.output));
    QCOMPARE(java.output.trimmed(), printed);
}

QTEST_GUILESS_MAIN(tst_ServletFragments)
#include "tst_ServletFragments.moc"
