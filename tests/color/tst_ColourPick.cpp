#include "color/ColourPick.h"
#include "color/ColourTable.h"
#include "support/TestEnvironment.h"

#include <QSet>
#include <QtTest>

#include <memory>

// The picker's colour model without its window.
class tst_ColourPick : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> environment;


private Q_SLOTS:
    void init() { environment = std::make_unique<TestEnvironment>(); }
    void cleanup() { environment.reset(); }
    void table_holds_the_sixteen_colours();
    void resolve_data();
    void resolve();
    void hex_text_data();
    void hex_text();
    void hex_components_data();
    void hex_components();
    void a_pick_opens_and_answers();
};

void tst_ColourPick::table_holds_the_sixteen_colours()
{
    const QList<NamedColour> &table = ColourTable();
    QCOMPARE(table.size(), 16);
    QSet<QString> hexes;
    QSet<QChar> keys;
    for (const NamedColour &colour : table) {
        const QString caption = QString::fromLatin1(colour.caption);
        QCOMPARE(QString(caption).remove(QLatin1Char('&')), QString::fromLatin1(colour.name));
        keys.insert(caption.at(caption.indexOf(QLatin1Char('&')) + 1).toLower());
        hexes.insert(QString::fromLatin1(colour.hex));
    }
    QCOMPARE(hexes.size(), 16);
    QCOMPARE(keys.size(), 16); // every entry has an access key of its own
    QCOMPARE(QString::fromLatin1(table.at(6).name), QStringLiteral("Magenta"));
    QCOMPARE(QString::fromLatin1(table.at(6).hex), QStringLiteral("FF00FF"));
    QCOMPARE(QString::fromLatin1(table.at(13).hex), QStringLiteral("008080"));
}

void tst_ColourPick::resolve_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("resolved"); // "-" for not usable
    QTest::newRow("name_lower_case") << "red" << "FF0000";
    QTest::newRow("name_upper_case") << "RED" << "FF0000";
    QTest::newRow("name_mixed_case") << "Red" << "FF0000";
    QTest::newRow("magenta_not_fuchsia") << "magenta" << "FF00FF";
    QTest::newRow("fuchsia_is_not_a_name_here") << "Fuchsia" << "-";
    QTest::newRow("gray_as_spelt") << "Gray" << "808080";
    QTest::newRow("six_digits_mixed_case_kept_as_given") << "12ab9F" << "12ab9F";
    QTest::newRow("six_zeros") << "000000" << "000000";
    QTest::newRow("short_hex") << "fff" << "-";
    QTest::newRow("long_hex") << "0000000" << "-";
    QTest::newRow("leading_hash") << "#FF0000" << "-";
    QTest::newRow("six_characters_not_all_hex") << "12ab9g" << "-";
    QTest::newRow("blank_inside_six") << "12 b9F" << "-";
    QTest::newRow("sign_inside_six") << "+2ab9F" << "-";
    QTest::newRow("name_with_blanks") << " red " << "-";
    QTest::newRow("other_text") << "blue-ish" << "-";
    QTest::newRow("empty") << "" << "-";
}

void tst_ColourPick::resolve()
{
    QFETCH(QString, text);
    QFETCH(QString, resolved);
    QCOMPARE(ResolveColour(text).value_or(QStringLiteral("-")), resolved);
}

void tst_ColourPick::hex_text_data()
{
    QTest::addColumn<bool>("upper");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("hex");
    QTest::newRow("black") << false << 0 << 0 << 0 << "000000";
    QTest::newRow("small_values_get_a_leading_zero") << false << 1 << 15 << 16 << "010f10";
    QTest::newRow("lower_case") << false << 18 << 171 << 159 << "12ab9f";
    QTest::newRow("upper_case") << true << 18 << 171 << 159 << "12AB9F";
    QTest::newRow("white_upper") << true << 255 << 255 << 255 << "FFFFFF";
}

void tst_ColourPick::hex_text()
{
    QFETCH(bool, upper);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, hex);
    environment->UseHTMLCase(upper);
    QCOMPARE(HexText(red, green, blue), hex);
}

void tst_ColourPick::hex_components_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("components"); // empty for none
    QTest::newRow("mixed_case") << "12ab9F" << QList<int>{18, 171, 159};
    QTest::newRow("white") << "FFFFFF" << QList<int>{255, 255, 255};
    QTest::newRow("five_digits") << "12ab9" << QList<int>{};
    QTest::newRow("not_hex") << "zzzzzz" << QList<int>{};
    QTest::newRow("blanks") << "  ff  " << QList<int>{};
}

void tst_ColourPick::hex_components()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, components);
    const std::optional<std::array<int, 3>> found = HexComponents(text);
    QCOMPARE(found.has_value(), !components.isEmpty());
    if (found)
        QCOMPARE((QList<int>{(*found)[0], (*found)[1], (*found)[2]}), components);
}

// One sequence, since the last confirmed colour carries from one pick to the next.
void tst_ColourPick::a_pick_opens_and_answers()
{
    ColourPick first{QString()};
    QCOMPARE(first.Opening(), std::nullopt); // nothing confirmed yet: black
    QCOMPARE(first.Result(), QString());

    ColourPick named(QStringLiteral("RED"));
    QCOMPARE(named.Opening(), QStringLiteral("FF0000"));
    QCOMPARE(named.Result(), QString()); // Cancel on a usable colour gives nothing

    ColourPick confirmed(QStringLiteral("blue-ish"));
    QCOMPARE(confirmed.Opening(), std::nullopt);
    QCOMPARE(confirmed.Result(), QStringLiteral("blue-ish")); // Cancel hands back what it could not use
    confirmed.Confirm(QStringLiteral("008080"));
    QCOMPARE(confirmed.Result(), QStringLiteral("008080"));

    ColourPick next{QString()};
    QCOMPARE(next.Opening(), QStringLiteral("008080"));
    QCOMPARE(next.Result(), QString());
    ColourPick unusable(QStringLiteral("blue-ish"));
    QCOMPARE(unusable.Opening(), QStringLiteral("008080"));
    QCOMPARE(unusable.Result(), QStringLiteral("blue-ish"));
    ColourPick own(QStringLiteral("teal"));
    QCOMPARE(own.Opening(), QStringLiteral("008080"));

    // OK does not check: a short text is confirmed as it stands, and then opens nothing.
    ColourPick shortText{QString()};
    shortText.Confirm(QStringLiteral("12a"));
    QCOMPARE(shortText.Result(), QStringLiteral("12a"));
    QCOMPARE(ColourPick{QString()}.Opening(), std::nullopt);
}

QTEST_GUILESS_MAIN(tst_ColourPick)
#include "tst_ColourPick.moc"
