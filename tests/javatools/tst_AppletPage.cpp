#include "settings/SettingsStore.h"
#include "javatools/AppletPage.h"
#include "support/TestEnvironment.h"

#include <QtTest>

// Reading an applet page back into the dialog's fields and writing it from them.
class tst_AppletPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reads_the_applet_tag_data();
    void reads_the_applet_tag();
    void parameters_take_the_html_case_data();
    void parameters_take_the_html_case();
    void writes_the_page_data();
    void writes_the_page();
    void page_names_stay_in_the_package_root_data();
    void page_names_stay_in_the_package_root();
};

void tst_AppletPage::reads_the_applet_tag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("hasApplet");
    QTest::newRow("height_without_a_number_is_300")
        << "<APPLET CODE=\"Clock.class\" WIDTH=\"450\" HEIGHT=\"abc\">" << "" << "450" << "300" << true;
    // The quote search starts at the name: an unquoted width takes the height's quotes.
    QTest::newRow("unquoted_width_takes_the_heights_quotes")
        << "<APPLET CODE=\"Clock.class\" WIDTH=450 HEIGHT=\"200\">" << "" << "200" << "200" << true;
    QTest::newRow("lower_case_tag_with_archive")
        << "<html>\r\n<applet code=\"Clock.class\" archive=\"lib.jar\" width=\"120\" height=\"80\">\r\n</applet>"
        << "lib.jar" << "120" << "80" << true;
    QTest::newRow("blanks_ignored_fraction_cut") << "<applet width=\" 4 5.7px\" height=\"-5\">" << "" << "45" << "300" << true;
    QTest::newRow("tag_without_its_end_is_no_applet") << "<applet width=\"450\"" << "" << "300" << "300" << false;
    QTest::newRow("page_of_the_users_own") << "<p>my page</p>" << "" << "300" << "300" << false;
}

void tst_AppletPage::reads_the_applet_tag()
{
    QFETCH(QString, text);
    QFETCH(QString, archive);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(bool, hasApplet);
    const AppletPage page = ReadAppletPage(text);
    QCOMPARE(page.archive, archive);
    QCOMPARE(page.width, width);
    QCOMPARE(page.height, height);
    QCOMPARE(page.hasApplet, hasApplet);
}

void tst_AppletPage::parameters_take_the_html_case_data()
{
    QTest::addColumn<QString>("htmlCase");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("parameters");
    const QString page = QStringLiteral("<APPLET CODE=\"A.class\">\r\n<param Name=\"speed\" value=\"5\">\r\n"
                                        "<PARAM NAME=\"size\" VALUE=\"big\">\r\n<param name=\"open\"");
    QTest::newRow("case_off_gives_lower_keywords") << "False" << page
                                                   << QStringList{"name=\"speed\" value=\"5\"", "name=\"size\" value=\"big\""};
    QTest::newRow("case_on_gives_upper_keywords") << "True" << page
                                                  << QStringList{"NAME=\"speed\" VALUE=\"5\"", "NAME=\"size\" VALUE=\"big\""};
}

void tst_AppletPage::parameters_take_the_html_case()
{
    QFETCH(QString, htmlCase);
    QFETCH(QString, text);
    QFETCH(QStringList, parameters);
    TestEnvironment environment;
    SettingsStore::Program().SaveSetting(QStringLiteral("Formatting"), QStringLiteral("HTMLCase"), htmlCase);
    QCOMPARE(ReadAppletPage(text).parameters, parameters);
}

void tst_AppletPage::writes_the_page_data()
{
    QTest::addColumn<QString>("htmlCase");
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("expected");
    QTest::newRow("defaults_in_lower_case")
        << "False" << "" << "300" << "300"
        << "<html>\r\n<title>Clock</title>\r\n<body>\r\n<applet code=\"com.example.Clock.class\" width=\"300\" "
           "height=\"300\">\r\n<param NAME=\"speed\" VALUE=\"5\">\r\n</applet>\r\n</body>\r\n</html>";
    QTest::newRow("zero_and_too_large_become_300_upper_case")
        << "True" << "lib.jar" << "0" << "40000"
        << "<HTML>\r\n<TITLE>Clock</TITLE>\r\n<BODY>\r\n<APPLET CODE=\"com.example.Clock.class\" ARCHIVE=\"lib.jar\" "
           "WIDTH=\"300\" HEIGHT=\"300\">\r\n<PARAM NAME=\"speed\" VALUE=\"5\">\r\n</APPLET>\r\n</BODY>\r\n</HTML>";
    QTest::newRow("size_rounds_half_to_even") << "False" << "" << "120.5" << "32767"
        << "<html>\r\n<title>Clock</title>\r\n<body>\r\n<applet code=\"com.example.Clock.class\" width=\"120\" "
           "height=\"32767\">\r\n<param NAME=\"speed\" VALUE=\"5\">\r\n</applet>\r\n</body>\r\n</html>";
}

void tst_AppletPage::writes_the_page()
{
    QFETCH(QString, htmlCase);
    QFETCH(QString, archive);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QString, expected);
    TestEnvironment environment;
    SettingsStore::Program().SaveSetting(QStringLiteral("Formatting"), QStringLiteral("HTMLCase"), htmlCase);
    AppletPage page;
    page.archive = archive;
    page.width = width;
    page.height = height;
    page.parameters = {AppletParameter(QStringLiteral("speed"), QStringLiteral("5"))};
    QCOMPARE(AppletPageText(QStringLiteral("com.example.Clock"), page), expected);
}

void tst_AppletPage::page_names_stay_in_the_package_root_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("valid");
    QTest::newRow("qualified_name") << "com.example.Clock" << true;
    QTest::newRow("empty_after_the_last_dot") << "com.example." << false;
    QTest::newRow("dot_dot_class") << ".." << false;
    QTest::newRow("slash_from_the_source") << "x/../../evil" << false;
}

void tst_AppletPage::page_names_stay_in_the_package_root()
{
    QFETCH(QString, className);
    QFETCH(bool, valid);
    QCOMPARE(IsPageName(SimpleClassName(className)), valid);
}

QTEST_GUILESS_MAIN(tst_AppletPage)
#include "tst_AppletPage.moc"
