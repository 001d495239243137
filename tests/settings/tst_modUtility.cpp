#include "settings/SettingsStore.h"
#include "settings/modUtility.h"
#include "support/TestEnvironment.h"

#include <QtTest>

class tst_modUtility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void int_setting_data();
    void int_setting();
    void bool_setting_data();
    void bool_setting();
    void html_case();
    void key_table_entries_data();
    void key_table_entries();
    void in_range_data();
    void in_range();
    void affix_tests_data();
    void affix_tests();
    void normalize_line_ends_data();
    void normalize_line_ends();
};

void tst_modUtility::int_setting_data()
{
    QTest::addColumn<QString>("stored"); // "<absent>" leaves the key out
    QTest::addColumn<int>("defaultValue");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("expected");
    QTest::newRow("absent_gives_default") << "<absent>" << 2000 << 0 << 9999 << 2000;
    QTest::newRow("blanks_around_are_trimmed") << "  4 " << 0 << -32768 << 32767 << 4;
    QTest::newRow("tab_is_not_a_blank") << "\t4" << 0 << -32768 << 32767 << 0;
    QTest::newRow("fraction_rounds_down") << "4.5" << 0 << -32768 << 32767 << 4;
    QTest::newRow("half_rounds_to_even_up") << "5.5" << 0 << -32768 << 32767 << 6;
    QTest::newRow("negative_half_to_even") << "-2.5" << 0 << -32768 << 32767 << -2;
    QTest::newRow("plus_sign") << "+7" << 0 << -32768 << 32767 << 7;
    QTest::newRow("leading_point") << ".6" << 0 << -32768 << 32767 << 1;
    QTest::newRow("word_gives_default") << "four" << 0 << -32768 << 32767 << 0;
    QTest::newRow("empty_gives_default") << "" << 3 << -32768 << 32767 << 3;
    QTest::newRow("exponent_is_not_a_number") << "1e3" << 0 << -32768 << 32767 << 0;
    QTest::newRow("hex_is_not_a_number") << "0x10" << 0 << -32768 << 32767 << 0;
    QTest::newRow("above_range") << "10000" << 2000 << 0 << 9999 << 2000;
    QTest::newRow("low_bound_inclusive") << "0" << 2000 << 0 << 9999 << 0;
    QTest::newRow("preview_pane_3_is_out") << "3" << 0 << 0 << 2 << 0;
    QTest::newRow("rounding_into_range") << "2.4" << 0 << 0 << 2 << 2;
    QTest::newRow("rounding_out_of_range") << "2.6" << 0 << 0 << 2 << 0;
    QTest::newRow("beyond_16_bits") << "40000" << 0 << -32768 << 32767 << 0;
    QTest::newRow("far_beyond_16_bits") << "99999999999999999999" << 1 << -32768 << 32767 << 1;
    QTest::newRow("16_bit_extreme") << "-32768" << 0 << -32768 << 32767 << -32768;
}

void tst_modUtility::int_setting()
{
    QFETCH(QString, stored);
    QFETCH(int, defaultValue);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, expected);
    TestEnvironment environment;
    if (stored != u"<absent>")
        SettingsStore::Program().SaveSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), stored);
    QCOMPARE(int(GetIntSetting(QStringLiteral("Formatting"), QStringLiteral("Indent"), std::int16_t(defaultValue),
                               std::int16_t(low), std::int16_t(high))),
             expected);
}

void tst_modUtility::bool_setting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("expected");
    QTest::newRow("absent_default_true") << "<absent>" << true << true;
    QTest::newRow("upper_yes") << "YES" << false << true;
    QTest::newRow("y_with_blanks") << "  y  " << false << true;
    QTest::newRow("single_t") << "T" << false << true;
    QTest::newRow("true_word") << "True" << false << true;
    QTest::newRow("false_word") << "False" << true << false;
    QTest::newRow("n_word") << "n" << true << false;
    QTest::newRow("one_is_not_true") << "1" << false << false;
    QTest::newRow("on_is_not_true") << "on" << false << false;
    QTest::newRow("unknown_keeps_true_default") << "maybe" << true << true;
}

void tst_modUtility::bool_setting()
{
    QFETCH(QString, stored);
    QFETCH(bool, defaultValue);
    QFETCH(bool, expected);
    TestEnvironment environment;
    if (stored != u"<absent>")
        SettingsStore::Program().SaveSetting(QStringLiteral("Java"), QStringLiteral("JSP Enabled"), stored);
    QCOMPARE(GetBoolSetting(QStringLiteral("Java"), QStringLiteral("JSP Enabled"), defaultValue), expected);
}

void tst_modUtility::html_case()
{
    TestEnvironment environment;
    QCOMPARE(ApplyHTMLCase(QStringLiteral("<Td>")), QStringLiteral("<td>"));
    SettingsStore::Program().SaveSetting(QStringLiteral("Formatting"), QStringLiteral("HTMLCase"), QStringLiteral("True"));
    QCOMPARE(ApplyHTMLCase(QStringLiteral("<Td>")), QStringLiteral("<TD>"));
}

void tst_modUtility::key_table_entries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("stored"); // "<absent>" leaves the key out
    QTest::addColumn<QString>("expected");
    QTest::newRow("refresh_delay_above_range") << "RefreshDelay" << "10000" << "2000";
    QTest::newRow("refresh_delay_zero_accepted") << "RefreshDelay" << "0" << "0";
    QTest::newRow("preview_pane_3_out_of_range") << "PreviewPane" << "3" << "0";
    QTest::newRow("last_new_absent") << "LastNew" << "<absent>" << "1";
    QTest::newRow("last_new_zero_below_range") << "LastNew" << "0" << "1";
    QTest::newRow("last_new_java_upper_bound") << "LastNewJava" << "3" << "3";
    QTest::newRow("indent_beyond_16_bits") << "Indent" << "40000" << "0";
    QTest::newRow("alt_base_url_absent_is_true") << "AltBaseURL" << "<absent>" << "true";
    QTest::newRow("alt_base_url_false") << "AltBaseURL" << "False" << "false";
    QTest::newRow("jsp_enabled_yes") << "JSP Enabled" << "YES" << "true";
    QTest::newRow("default_ext_absent") << "DefaultExt" << "<absent>" << ".htm";
    QTest::newRow("default_folder_absent_is_home") << "Other" << "<absent>" << QDir::homePath() + QLatin1Char('/');
    // A screen 19200 twips wide: 0 ... 19100, default 960.
    QTest::newRow("window_left_upper_bound") << "WindowLeft" << "19100" << "19100";
    QTest::newRow("window_left_above_range") << "WindowLeft" << "19101" << "960";
    QTest::newRow("window_width_absent") << "WindowWidth" << "<absent>" << "11520";
}

void tst_modUtility::key_table_entries()
{
    QFETCH(QString, entry);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    const auto text = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    const QMap<QString, std::pair<QLatin1StringView, std::function<QString()>>> readers{
        {QStringLiteral("RefreshDelay"), {SettingKeys::RefreshDelay.section, [] { return QString::number(GetIntSetting(SettingKeys::RefreshDelay)); }}},
        {QStringLiteral("PreviewPane"), {SettingKeys::PreviewPane.section, [] { return QString::number(GetIntSetting(SettingKeys::PreviewPane)); }}},
        {QStringLiteral("LastNew"), {SettingKeys::LastNew.section, [] { return QString::number(GetIntSetting(SettingKeys::LastNew)); }}},
        {QStringLiteral("LastNewJava"), {SettingKeys::LastNewJava.section, [] { return QString::number(GetIntSetting(SettingKeys::LastNewJava)); }}},
        {QStringLiteral("Indent"), {SettingKeys::Indent.section, [] { return QString::number(GetIntSetting(SettingKeys::Indent)); }}},
        {QStringLiteral("AltBaseURL"), {SettingKeys::AltBaseURL.section, [&] { return text(GetBoolSetting(SettingKeys::AltBaseURL)); }}},
        {QStringLiteral("JSP Enabled"), {SettingKeys::JSPEnabled.section, [&] { return text(GetBoolSetting(SettingKeys::JSPEnabled)); }}},
        {QStringLiteral("DefaultExt"), {SettingKeys::DefaultExt.section, [] { return GetTextSetting(SettingKeys::DefaultExt); }}},
        {QStringLiteral("Other"), {SettingKeys::DefaultDirectoryOther.section, [] { return GetTextSetting(SettingKeys::DefaultDirectoryOther); }}},
        {QStringLiteral("WindowLeft"), {SettingKeys::WindowLeft.section, [] { return QString::number(GetScreenSetting(SettingKeys::WindowLeft, 19200, 14400)); }}},
        {QStringLiteral("WindowWidth"), {SettingKeys::WindowWidth.section, [] { return QString::number(GetScreenSetting(SettingKeys::WindowWidth, 19200, 14400)); }}},
    };
    QVERIFY(readers.contains(entry));
    TestEnvironment environment;
    if (stored != u"<absent>")
        SettingsStore::Program().SaveSetting(readers[entry].first, entry, stored);
    QCOMPARE(readers[entry].second(), expected);
}

void tst_modUtility::in_range_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<bool>("inclusive");
    QTest::addColumn<bool>("expected");
    QTest::newRow("upper_bound_inclusive") << 57 << 48 << 57 << true << true;
    QTest::newRow("upper_bound_exclusive") << 57 << 48 << 57 << false << false;
    QTest::newRow("lower_bound_exclusive") << 48 << 48 << 57 << false << false;
    QTest::newRow("inside_exclusive") << 50 << 48 << 57 << false << true;
    QTest::newRow("below") << 47 << 48 << 57 << true << false;
}

void tst_modUtility::in_range()
{
    QFETCH(int, value);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(bool, inclusive);
    QFETCH(bool, expected);
    QCOMPARE(InRange(std::int16_t(value), std::int16_t(low), std::int16_t(high), inclusive), expected);
}

void tst_modUtility::affix_tests_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("affix");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<bool>("ends");
    QTest::newRow("empty_affix") << "abc" << "" << true << true;
    QTest::newRow("case_sensitive") << "Test.JAVA" << ".java" << false << false;
    QTest::newRow("longer_affix") << "ab" << "abc" << false << false;
    QTest::newRow("whole_text") << "Untitled:" << "Untitled:" << true << true;
    QTest::newRow("suffix_only") << "Test.java" << ".java" << false << true;
}

void tst_modUtility::affix_tests()
{
    QFETCH(QString, text);
    QFETCH(QString, affix);
    QFETCH(bool, starts);
    QFETCH(bool, ends);
    QCOMPARE(StartsWith(text, affix), starts);
    QCOMPARE(EndsWith(text, affix), ends);
}

void tst_modUtility::normalize_line_ends_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("strip");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lone_lf_and_cr") << "a\nb\rc" << false << "a\r\nb\r\nc";
    QTest::newRow("cr_before_crlf") << "a\r\r\nb" << false << "a\r\n\r\nb";
    QTest::newRow("strip_final_crlf") << "x\r\n" << true << "x";
    QTest::newRow("final_lf_is_converted_not_stripped") << "x\n" << true << "x\r\n";
    QTest::newRow("only_one_final_break_stripped") << "x\r\n\r\n" << true << "x\r\n";
    QTest::newRow("no_strip_keeps_final") << "x\r\n" << false << "x\r\n";
    QTest::newRow("lf_cr_pair_is_two_breaks") << "a\n\rb" << false << "a\r\n\r\nb";
    QTest::newRow("empty") << "" << true << "";
}

void tst_modUtility::normalize_line_ends()
{
    QFETCH(QString, text);
    QFETCH(bool, strip);
    QFETCH(QString, expected);
    QCOMPARE(NormalizeLineEnds(text, strip), expected);
}

QTEST_GUILESS_MAIN(tst_modUtility)
#include "tst_modUtility.moc"
