#include "settings/SettingKeys.h"
#include "settings/SettingsStore.h"
#include "support/MarkedText.h"
#include "support/TestEnvironment.h"
#include "templates/CodeFormat.h"
#include "templates/JavaTemplates.h"
#include "templates/KeyboardRules.h"
#include "templates/WebTemplates.h"

#include <QtTest>

#include <memory>

// The Formatting settings as one value: what the reader makes of the stored texts, and that
// the keyboard rules and templates lay out in the value they are handed, whatever the store
// holds by then.
class tst_CodeFormat : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> environment;
    MarkedDocument document;

    // Stores the text as the key's value; a null text leaves the key absent.
    static void Store(const QLatin1StringView &section, const QLatin1StringView &key, const QString &text)
    {
        if (!text.isNull())
            SettingsStore::Program().SaveSetting(section, key, text);
    }

private Q_SLOTS:
    void init() { environment = std::make_unique<TestEnvironment>(); }
    void cleanup()
    {
        document.Reset();
        environment.reset();
    }
    void reader_data();
    void reader();
    void each_read_sees_the_store_as_it_stands();
    void operations_follow_the_value_not_the_store();
};

void tst_CodeFormat::reader_data()
{
    QTest::addColumn<QString>("indent");
    QTest::addColumn<QString>("braces");
    QTest::addColumn<QString>("htmlCase");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("nextLine");
    QTest::addColumn<bool>("upper");
    QTest::newRow("absent_keys_tab_same_line_lower") << QString() << QString() << QString() << "\t" << false << false;
    QTest::newRow("stored_values") << "4" << "True" << "True" << "    " << true << true;
    QTest::newRow("booleans_as_the_readers_take_them") << "1" << " yes " << "n" << " " << true << false;
    QTest::newRow("unreadable_texts_give_the_defaults") << "two" << "maybe" << "" << "\t" << false << false;
    QTest::newRow("out_of_range_indent_gives_a_tab") << "40000" << "False" << "False" << "\t" << false << false;
    QTest::newRow("negative_indent_gives_an_empty_unit") << "-3" << "False" << "True" << "" << false << true;
}

void tst_CodeFormat::reader()
{
    QFETCH(QString, indent);
    QFETCH(QString, braces);
    QFETCH(QString, htmlCase);
    QFETCH(QString, unit);
    QFETCH(bool, nextLine);
    QFETCH(bool, upper);
    Store(SettingKeys::Indent.section, SettingKeys::Indent.key, indent);
    Store(SettingKeys::BraceFormat.section, SettingKeys::BraceFormat.key, braces);
    Store(SettingKeys::HTMLCase.section, SettingKeys::HTMLCase.key, htmlCase);
    const CodeFormat format = ReadCodeFormat();
    QCOMPARE(format.indentUnit, unit);
    QCOMPARE(format.nextLineBraces, nextLine);
    QCOMPARE(format.upperHTML, upper);
}

// An Options change shows at the next keystroke or template: nothing is kept between reads.
void tst_CodeFormat::each_read_sees_the_store_as_it_stands()
{
    QCOMPARE(ReadCodeFormat().indentUnit, QStringLiteral("\t"));
    environment->UseIndent(2);
    environment->UseBraceFormat(true);
    QCOMPARE(ReadCodeFormat().indentUnit, QStringLiteral("  "));
    QVERIFY(ReadCodeFormat().nextLineBraces);
    environment->UseIndent(0);
    QCOMPARE(ReadCodeFormat().indentUnit, QStringLiteral("\t"));
}

// The store says four blanks, Next Line and upper case; the operations are handed a tab unit,
// Same Line and lower case, and follow that alone.
void tst_CodeFormat::operations_follow_the_value_not_the_store()
{
    environment->UseIndent(4);
    environment->UseBraceFormat(true);
    environment->UseHTMLCase(true);
    const CodeFormat handed;

    EditBuffer &typed = document.Make(QStringLiteral("\t\tab|"));
    TypedEnter(typed, handed);
    TypedTab(typed, handed, false);
    QCOMPARE(Marked(typed), QStringLiteral("\t\tab\n\t\t\t|"));

    EditBuffer &java = document.Make(QStringLiteral("\tfoo();|"));
    InsertJavaTemplate(java, handed, JavaTemplate::TryCatch);
    QCOMPARE(Marked(java), QStringLiteral("\tfoo();\n\ttry{\n\t\t[//code]\n\t}catch(Exception e){\n"
                                          "\t\te.printStackTrace();\n\t}"));

    EditBuffer &web = document.Make(QStringLiteral("see [Home]"));
    InsertWebTemplate(web, handed, WebTemplate::Hyperlink);
    QCOMPARE(Marked(web), QStringLiteral("see <a href=\"|\">Home</a>"));
}

QTEST_GUILESS_MAIN(tst_CodeFormat)
#include "tst_CodeFormat.moc"
