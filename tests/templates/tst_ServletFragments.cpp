#include "document/DocumentFile.h"
#include "support/ExternalTool.h"
#include "support/MarkedText.h"
#include "templates/WebTemplates.h"
#include "wizard/JavaClassGenerator.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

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

} // namespace

// Every fragment of the Servlet menu, inserted where the New File dialog's servlet leaves the
// caret in doGet, builds with javac against Debian's servlet and JSP API jars.
class tst_ServletFragments : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void compile_in_a_servlet_data();
    void compile_in_a_servlet();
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

QTEST_GUILESS_MAIN(tst_ServletFragments)
#include "tst_ServletFragments.moc"
