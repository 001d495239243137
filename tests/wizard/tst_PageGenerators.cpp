#include "document/DocumentFile.h"
#include "support/ExternalTool.h"
#include "support/GeneratedText.h"
#include "support/ManifestJar.h"
#include "wizard/ManifestGenerator.h"
#include "wizard/TagLibraryGenerator.h"
#include "wizard/WebPageGenerator.h"

#include <QDir>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

Q_DECLARE_METATYPE(WebPageFields)

namespace {

WebPageFields Page(const QString &title, const QString &background, std::array<QString, 5> colors = {})
{
    return {title, background, colors};
}

const QString TldHeader = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
    "<!DOCTYPE taglib PUBLIC \"-//Sun Microsystems, Inc.//DTD JSP Tag Library 1.1//EN\"\n"
    "\t\"http://java.sun.com/j2ee/dtds/web-jsptaglibrary_1_1.dtd\">\n"
    "\n"
    "<taglib>\n"
    "\t<tlibversion>1.0</tlibversion>\n"
    "\t<jspversion>1.1</jspversion>\n");

QString TagBlock(const QString &caret)
{
    return "\n\t\n\t<tag>\n\t\t<name>" + caret
           + "</name>\n\t\t<tagclass></tagclass>\n\t\t<bodycontent>JSP</bodycontent>\n\t\t<attribute>\n"
             "\t\t\t<name></name>\n\t\t\t<required>true</required>\n\t\t</attribute>\n\t</tag>";
}

// What a real parser reads from a saved descriptor.
struct ParsedLibrary {
    QString error;
    QString shortName;
    QString uri;
    QString info;
    int tags = 0;
};

ParsedLibrary Parse(const QByteArray &bytes)
{
    ParsedLibrary parsed;
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QStringLiteral("shortname"))
            parsed.shortName = reader.readElementText();
        else if (reader.name() == QStringLiteral("uri"))
            parsed.uri = reader.readElementText();
        else if (reader.name() == QStringLiteral("info"))
            parsed.info = reader.readElementText();
        else if (reader.name() == QStringLiteral("tag"))
            ++parsed.tags;
    }
    if (reader.hasError())
        parsed.error = reader.errorString();
    return parsed;
}

// What a parser reads from a generated page, which is well-formed XML: the title and the
// body's attributes.
struct ParsedPage {
    QString error;
    QString title;
    QXmlStreamAttributes body;
};

ParsedPage ParsePage(const QString &text)
{
    ParsedPage parsed;
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QStringLiteral("title"))
            parsed.title = reader.readElementText();
        else if (reader.name() == QStringLiteral("body"))
            parsed.body = reader.attributes();
    }
    if (reader.hasError())
        parsed.error = reader.errorString();
    return parsed;
}

} // namespace

class tst_PageGenerators : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void web_page_data();
    void web_page();
    void web_page_reads_back_what_was_typed();
    void tag_library_data();
    void tag_library();
    void tag_library_reads_back_what_was_typed_data();
    void tag_library_reads_back_what_was_typed();
    void created_by_data();
    void created_by();
    void manifest_text();
    void manifest_runs_its_main_class_data();
    void manifest_runs_its_main_class();
};

void tst_PageGenerators::web_page_data()
{
    QTest::addColumn<WebPageFields>("fields");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("expected");

    QTest::newRow("all_empty_caret_inside_the_title")
        << Page("", "") << false << "<html>\n<head><title>|</title></head>\n\n<body>\n\n</body>\n</html>";
    QTest::newRow("all_empty_upper_case")
        << Page("", "") << true << "<HTML>\n<HEAD><TITLE>|</TITLE></HEAD>\n\n<BODY>\n\n</BODY>\n</HTML>";
    QTest::newRow("title_puts_the_caret_in_the_body")
        << Page("Home", "", {"#FFFFFF", "", "", "purple", ""}) << false
        << "<html>\n<head><title>Home</title></head>\n\n<body bgcolor=\"#FFFFFF\" vlink=\"purple\">\n|\n</body>\n</html>";
    QTest::newRow("upper_case_leaves_colour_attributes_lower")
        << Page("Home", "", {"#FFFFFF", "", "", "purple", ""}) << true
        << "<HTML>\n<HEAD><TITLE>Home</TITLE></HEAD>\n\n<BODY bgcolor=\"#FFFFFF\" vlink=\"purple\">\n|\n</BODY>\n</HTML>";
    QTest::newRow("upper_case_background_attribute_name")
        << Page("", "tile.gif", {"", "black", "", "", ""}) << true
        << "<HTML>\n<HEAD><TITLE>|</TITLE></HEAD>\n\n<BODY BACKGROUND=\"tile.gif\" text=\"black\">\n\n</BODY>\n</HTML>";
    QTest::newRow("blank_colour_adds_nothing_padded_colour_kept_as_typed")
        << Page(" My Page ", " a b.png", {" red ", "   ", "blue", "", "#00FF00"}) << false
        << "<html>\n<head><title> My Page </title></head>\n\n"
           "<body background=\" a b.png\" bgcolor=\" red \" link=\"blue\" alink=\"#00FF00\">\n|\n</body>\n</html>";
    QTest::newRow("all_five_colours_in_order")
        << Page("T", "", {"1", "2", "3", "4", "5"}) << false
        << "<html>\n<head><title>T</title></head>\n\n"
           "<body bgcolor=\"1\" text=\"2\" link=\"3\" vlink=\"4\" alink=\"5\">\n|\n</body>\n</html>";
    // Quotes need no escape between tags, only inside an attribute's quotes.
    QTest::newRow("markup_characters_escaped")
        << Page("Tom & \"Jerry\" <3>", "a&b\".gif", {"", "<red>", "", "", ""}) << false
        << "<html>\n<head><title>Tom &amp; \"Jerry\" &lt;3&gt;</title></head>\n\n"
           "<body background=\"a&amp;b&quot;.gif\" text=\"&lt;red&gt;\">\n|\n</body>\n</html>";
}

void tst_PageGenerators::web_page()
{
    QFETCH(WebPageFields, fields);
    QFETCH(bool, upper);
    QFETCH(QString, expected);
    const GeneratedDocument page = GenerateWebPage(fields, {.upperHTML = upper});
    QCOMPARE(Marked(page), expected);
    QCOMPARE(page.environment, DocumentEnvironment::Web);
}

// The page's own markup stays whole whatever the fields hold.
void tst_PageGenerators::web_page_reads_back_what_was_typed()
{
    const QString title = QStringLiteral("R&D <b>news</b> \"today\" & 'tomorrow'");
    const QString background = QStringLiteral("tile\" onload=\"alert(1)&x=<1>.png");
    const QString color = QStringLiteral("\"><script>x</script>");
    const GeneratedDocument page = GenerateWebPage(Page(title, background, {color, "", "", "", "navy"}), CodeFormat());
    const ParsedPage parsed = ParsePage(page.text);
    QCOMPARE(parsed.error, QString());
    QCOMPARE(parsed.title, title);
    QCOMPARE(parsed.body.size(), 3);
    QCOMPARE(parsed.body.value(QStringLiteral("background")), background);
    QCOMPARE(parsed.body.value(QStringLiteral("bgcolor")), color);
    QCOMPARE(parsed.body.value(QStringLiteral("alink")), QStringLiteral("navy"));
}

void tst_PageGenerators::tag_library_data()
{
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<int>("tags");
    QTest::addColumn<QString>("expected");

    const QString empty = "\t<shortname/>\n\t<uri/>\n\t<info/>";
    QTest::newRow("no_tags_caret_at_the_end") << "" << 0 << TldHeader + empty + "\n</taglib>|";
    QTest::newRow("one_tag_caret_in_its_name") << "" << 1 << TldHeader + empty + TagBlock("|") + "\n</taglib>";
    QTest::newRow("two_identical_tags_blank_short_name")
        << "  " << 2 << TldHeader + empty + TagBlock("|") + TagBlock("") + "\n</taglib>";
    QTest::newRow("short_name_as_typed")
        << " my tags " << 1
        << TldHeader + "\t<shortname> my tags </shortname>\n\t<uri/>\n\t<info/>" + TagBlock("|") + "\n</taglib>";
}

void tst_PageGenerators::tag_library()
{
    QFETCH(QString, shortName);
    QFETCH(int, tags);
    QFETCH(QString, expected);
    const GeneratedDocument library = GenerateTagLibrary({shortName, QString(), QString(), tags}, QStringLiteral("\t"));
    QCOMPARE(Marked(library), expected);
    QCOMPARE(library.environment, DocumentEnvironment::Text);

    const GeneratedDocument spaced = GenerateTagLibrary({shortName, QString(), QString(), tags}, QStringLiteral("  "));
    QCOMPARE(spaced.text, QString(library.text).replace(QLatin1Char('\t'), QStringLiteral("  ")));
}

void tst_PageGenerators::tag_library_reads_back_what_was_typed_data()
{
    QTest::addColumn<int>("tags");
    QTest::addColumn<QString>("shortName");
    QTest::newRow("no_tags") << 0 << QStringLiteral("plain");
    QTest::newRow("one_tag_accented_name") << 1 << QStringLiteral("Grüße-Bibliothek");
    QTest::newRow("two_tags_beyond_latin1") << 2 << QStringLiteral("タグ €");
    QTest::newRow("markup_characters") << 1 << QStringLiteral("Q&A <tags> \"1\" 'x' ]]>");
}

// Saved as a new document is saved, the descriptor reads back whole in a real XML parser:
// its declared encoding is the one its bytes are in, and every field, markup characters
// included, reads back as typed.
void tst_PageGenerators::tag_library_reads_back_what_was_typed()
{
    QFETCH(int, tags);
    QFETCH(QString, shortName);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("taglib.tld"));
    DocumentFormat newDocument;
    const QString uri = QStringLiteral("http://x/t?a=1&b=<2>");
    const QString info = QStringLiteral("ünï & \"more\" </info>");
    const GeneratedDocument library = GenerateTagLibrary({shortName, uri, info, tags}, QStringLiteral("\t"));
    QVERIFY(WriteDocument(path, library.text, newDocument).ok);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const ParsedLibrary parsed = Parse(file.readAll());
    QCOMPARE(parsed.error, QString());
    QCOMPARE(parsed.shortName, shortName);
    QCOMPARE(parsed.uri, uri);
    QCOMPARE(parsed.info, info);
    QCOMPARE(parsed.tags, tags);
}

void tst_PageGenerators::created_by_data()
{
    QTest::addColumn<QString>("versionText");
    QTest::addColumn<QString>("createdBy");
    QTest::newRow("probe_failed") << "ERROR" << "Java 2 SDK";
    QTest::newRow("lf_lines_first_one") << "openjdk version \"17.0.15\" 2025-04-15\nOpenJDK Runtime Environment\n"
                                        << "openjdk version \"17.0.15\" 2025-04-15";
    QTest::newRow("cr_lf_lines_trimmed") << "  java version \"1.2\" \r\nClassic VM\r\n" << "java version \"1.2\"";
    QTest::newRow("lone_cr_ends_the_line") << "v1\rv2" << "v1";
    QTest::newRow("one_line_without_break") << "v1" << "v1";
    QTest::newRow("error_only_when_exact") << "ERROR: no java" << "ERROR: no java";
}

void tst_PageGenerators::created_by()
{
    QFETCH(QString, versionText);
    QFETCH(QString, createdBy);
    QCOMPARE(CreatedBy(versionText), createdBy);
}

void tst_PageGenerators::manifest_text()
{
    const GeneratedDocument manifest = GenerateManifest(QStringLiteral("demo.Main"), QStringLiteral("ERROR"));
    QCOMPARE(manifest.text, QStringLiteral("Main-Class: demo.Main\r\nCreated-By: Java 2 SDK"));
    QCOMPARE(manifest.caret, 0);
    QCOMPARE(manifest.environment, DocumentEnvironment::Text);
}

void tst_PageGenerators::manifest_runs_its_main_class_data()
{
    QTest::addColumn<bool>("probeFails");
    QTest::newRow("version_of_the_installed_java") << false;
    QTest::newRow("java_could_not_be_probed") << true;
}

// The manifest, saved as a document is saved, goes into a jar through jar cfm, and
// java -jar runs the class it names.
void tst_PageGenerators::manifest_runs_its_main_class()
{
    QFETCH(bool, probeFails);
    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    const ToolRun javac = CompileJarMain(tree.path());
    QVERIFY2(javac.ok, qPrintable(javac.output));
    const ToolRun version = RunTool(QStringLiteral("java"), {QStringLiteral("-version")}, tree.path());
    QVERIFY(version.ok);
    const GeneratedDocument manifest =
        GenerateManifest(QStringLiteral("demo.Main"), probeFails ? QStringLiteral("ERROR") : version.output);
    DocumentFormat newDocument;
    QVERIFY(WriteDocument(tree.filePath(QStringLiteral("manifest.txt")), manifest.text, newDocument).ok);

    const ToolRun run = RunJarWithManifest(tree.path(), QStringLiteral("manifest.txt"));
    QVERIFY2(run.ok, qPrintable(run.output));
    QCOMPARE(run.output.trimmed(), QStringLiteral("from the jar"));
}

QTEST_GUILESS_MAIN(tst_PageGenerators)
#include "tst_PageGenerators.moc"
