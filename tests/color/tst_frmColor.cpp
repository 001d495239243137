#include "color/ColourPick.h"
#include "color/frmColor.h"
#include "support/ModalAnswer.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {


// What the picker shows: the three boxes, the three bars, the hex box and the swatch.
QString Shown(const frmColor &picker)
{
    QStringList parts;
    for (int index = 0; index < 3; ++index)
        parts << picker.txtRGB(index)->text() + QLatin1Char('/') + QString::number(picker.hsbRGB(index)->value());
    parts << picker.txtHex()->text() << picker.picColor()->palette().color(QPalette::Window).name();
    return parts.join(QLatin1Char(' '));
}

void Retype(QLineEdit *box, const QString &keys)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, keys);
}

} // namespace

// The picker's window driven through its controls, with typed keys where the user types.
class tst_frmColor : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<ColourPick> pick;
    std::unique_ptr<frmColor> picker;

    frmColor &Open(const QString &initColor)
    {
        pick = std::make_unique<ColourPick>(initColor);
        picker = std::make_unique<frmColor>(*pick);
        picker->show();
        picker->activateWindow();
        return *picker;
    }

private Q_SLOTS:
    void init()
    {
        environment = std::make_unique<TestEnvironment>();
        environment->UseHTMLCase(false);
    }
    void cleanup()
    {
        picker.reset();
        pick.reset();
        environment.reset();
    }
    void window_and_controls();
    void opens_on_data();
    void opens_on();
    void typed_decimals_data();
    void typed_decimals();
    void typed_hex_shows_the_colour_and_selects_it();
    void filters_drop_other_characters();
    void a_click_into_a_box_selects_its_text();
    void scroll_bars_follow_keys_and_dragging();
    void menu_entry_shows_its_colour_data();
    void menu_entry_shows_its_colour();
    void enter_and_escape_do_nothing();
    void start_returns_ok_and_remembers_it();
    void start_cancel_and_close_box();
};

void tst_frmColor::window_and_controls()
{
    frmColor &window = Open(QString());
    QCOMPARE(window.windowTitle(), QStringLiteral("Spectrum"));
    QCOMPARE(Shown(window), QStringLiteral("0/0 0/0 0/0 000000 #000000"));
    QVERIFY(!(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    for (int index = 0; index < 3; ++index) {
        QCOMPARE(window.txtRGB(index)->maxLength(), 3);
        QCOMPARE(window.txtRGB(index)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QCOMPARE(window.hsbRGB(index)->maximum(), 255);
        QCOMPARE(window.hsbRGB(index)->singleStep(), 1);
        QCOMPARE(window.hsbRGB(index)->pageStep(), 10);
    }
    QCOMPARE(window.txtRGB(1)->accessibleName(), QStringLiteral("Green"));
    QCOMPARE(window.txtHex()->maxLength(), 6);
    QCOMPARE(window.mnuColors()->title(), QStringLiteral("C&olors"));
    QCOMPARE(window.mnuColors()->actions().size(), 16);
    QCOMPARE(window.mnuColor(0)->text(), QStringLiteral("A&qua"));
    QVERIFY(!window.cmdOK()->isDefault() && !window.cmdOK()->autoDefault());
    QVERIFY(!window.cmdCancel()->isDefault() && !window.cmdCancel()->autoDefault());
    QVERIFY(window.findChild<QWidget *>(QStringLiteral("txtRGB(2)")) == window.txtRGB(2));
}

void tst_frmColor::opens_on_data()
{
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("initColor");
    QTest::addColumn<QString>("shown");
    QTest::newRow("name_lower_case") << false << "red" << "255/255 0/0 0/0 ff0000 #ff0000";
    QTest::newRow("name_upper_case") << true << "RED" << "255/255 0/0 0/0 FF0000 #ff0000";
    QTest::newRow("name_mixed_case") << false << "Red" << "255/255 0/0 0/0 ff0000 #ff0000";
    QTest::newRow("hex_in_html_case_lower") << false << "12ab9F" << "18/18 171/171 159/159 12ab9f #12ab9f";
    QTest::newRow("hex_in_html_case_upper") << true << "12ab9F" << "18/18 171/171 159/159 12AB9F #12ab9f";
    QTest::newRow("unusable_text_opens_black") << false << "blue-ish" << "0/0 0/0 0/0 000000 #000000";
}

void tst_frmColor::opens_on()
{
    QFETCH(bool, upper);
    QFETCH(QString, initColor);
    QFETCH(QString, shown);
    environment->UseHTMLCase(upper);
    QCOMPARE(Shown(Open(initColor)), shown);
}

void tst_frmColor::typed_decimals_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    // The box being typed in keeps its text; the others and the hex box follow.
    QTest::newRow("red_over_255_becomes_255") << 0 << "300" << "255/255 128/128 0/0 ff8000 #ff8000";
    QTest::newRow("blue_999_becomes_255") << 2 << "999" << "0/0 128/128 255/255 0080ff #0080ff";
    QTest::newRow("green_emptied_counts_as_zero") << 1 << "" << "0/0 /0 0/0 000000 #000000";
    QTest::newRow("leading_zeros_stay_as_typed") << 1 << "007" << "0/0 007/7 0/0 000700 #000700";
    QTest::newRow("exactly_255") << 2 << "255" << "0/0 128/128 255/255 0080ff #0080ff";
}

void tst_frmColor::typed_decimals()
{
    QFETCH(int, box);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    frmColor &window = Open(QStringLiteral("008000"));
    QCOMPARE(Shown(window), QStringLiteral("0/0 128/128 0/0 008000 #008000"));
    Retype(window.txtRGB(box), keys);
    QCOMPARE(Shown(window), shown);
    if (keys.toInt() > 255)
        QCOMPARE(window.txtRGB(box)->cursorPosition(), 3);
}

void tst_frmColor::typed_hex_shows_the_colour_and_selects_it()
{
    frmColor &window = Open(QString());
    window.txtHex()->setFocus();
    window.txtHex()->selectAll();
    QTest::keyClicks(window.txtHex(), QStringLiteral("00808"));
    QCOMPARE(Shown(window), QStringLiteral("0/0 0/0 0/0 00808 #000000")); // five digits show nothing yet
    QTest::keyClicks(window.txtHex(), QStringLiteral("0"));
    QCOMPARE(Shown(window), QStringLiteral("0/0 128/128 128/128 008080 #008080"));
    QCOMPARE(window.txtHex()->selectedText(), QStringLiteral("008080"));
    // The upper-case digits come back in the HTML case.
    Retype(window.txtHex(), QStringLiteral("ABCDEF"));
    QCOMPARE(Shown(window), QStringLiteral("171/171 205/205 239/239 abcdef #abcdef"));
}

void tst_frmColor::filters_drop_other_characters()
{
    frmColor &window = Open(QString());
    Retype(window.txtRGB(0), QStringLiteral("1x2-3 4"));
    QCOMPARE(window.txtRGB(0)->text(), QStringLiteral("123")); // at most three digits
    QTest::keyClick(window.txtRGB(0), Qt::Key_Backspace);
    QCOMPARE(Shown(window), QStringLiteral("12/12 0/0 0/0 0c0000 #0c0000"));
    Retype(window.txtHex(), QStringLiteral("#0g0h0A0B"));
    QCOMPARE(Shown(window), QStringLiteral("0/0 10/10 11/11 000a0b #000a0b"));
}

void tst_frmColor::a_click_into_a_box_selects_its_text()
{
    frmColor &window = Open(QStringLiteral("12ab9F"));
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (QLineEdit *box : {window.txtRGB(1), window.txtHex(), window.txtRGB(2)}) {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
        QTRY_VERIFY(box->hasFocus());
        QTRY_COMPARE(box->selectedText(), box->text());
    }
    QCOMPARE(window.txtRGB(2)->selectedText(), QStringLiteral("159"));
}

void tst_frmColor::scroll_bars_follow_keys_and_dragging()
{
    frmColor &window = Open(QString());
    QScrollBar *green = window.hsbRGB(1);
    green->setFocus();
    QTRY_VERIFY(green->hasFocus());
    QTest::keyClick(green, Qt::Key_Right);
    QCOMPARE(Shown(window), QStringLiteral("0/0 1/1 0/0 000100 #000100"));
    QTest::keyClick(green, Qt::Key_PageUp);
    QCOMPARE(Shown(window), QStringLiteral("0/0 11/11 0/0 000b00 #000b00"));
    QTest::keyClick(green, Qt::Key_Left);
    QCOMPARE(Shown(window), QStringLiteral("0/0 10/10 0/0 000a00 #000a00"));
    // While the thumb is held every position shows at once.
    green->setSliderDown(true);
    green->setSliderPosition(200);
    QCOMPARE(Shown(window), QStringLiteral("0/0 200/200 0/0 00c800 #00c800"));
    green->setSliderPosition(255);
    QCOMPARE(Shown(window), QStringLiteral("0/0 255/255 0/0 00ff00 #00ff00"));
    green->setSliderDown(false);
}

void tst_frmColor::menu_entry_shows_its_colour_data()
{
    QTest::addColumn<bool>("upper");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("shown");
    QTest::newRow("magenta_lower_case") << false << 6 << "255/255 0/0 255/255 ff00ff #ff00ff";
    QTest::newRow("magenta_upper_case") << true << 6 << "255/255 0/0 255/255 FF00FF #ff00ff";
    QTest::newRow("silver") << false << 12 << "192/192 192/192 192/192 c0c0c0 #c0c0c0";
    QTest::newRow("black_over_a_colour") << false << 1 << "0/0 0/0 0/0 000000 #000000";
}

void tst_frmColor::menu_entry_shows_its_colour()
{
    QFETCH(bool, upper);
    QFETCH(int, entry);
    QFETCH(QString, shown);
    environment->UseHTMLCase(upper);
    frmColor &window = Open(QStringLiteral("123456"));
    window.mnuColor(entry)->trigger();
    QCOMPARE(Shown(window), shown);
    QTRY_VERIFY(window.txtHex()->hasFocus());
    QCOMPARE(window.txtHex()->selectedText(), window.txtHex()->text());
}

void tst_frmColor::enter_and_escape_do_nothing()
{
    frmColor &window = Open(QStringLiteral("teal"));
    QTRY_VERIFY(window.isActiveWindow());
    for (QWidget *target : {static_cast<QWidget *>(window.txtHex()), static_cast<QWidget *>(window.cmdOK()),
                            static_cast<QWidget *>(window.cmdCancel()), static_cast<QWidget *>(window.hsbRGB(0))}) {
        target->setFocus();
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(target, key);
        QVERIFY2(window.isVisible(), qPrintable(target->objectName()));
    }
    QCOMPARE(window.result(), 0);
    QCOMPARE(pick->Result(), QString());
}

// Start is modal: the answers run while it waits. OK's hex is what the next call opens on.
void tst_frmColor::start_returns_ok_and_remembers_it()
{
    bool escapeLeftItOpen = false;
    WhenModal<frmColor>([&escapeLeftItOpen](frmColor *window) {
        QTest::keyClick(window->txtHex(), Qt::Key_Escape);
        escapeLeftItOpen = window->isVisible();
        Retype(window->txtHex(), QStringLiteral("008080"));
        window->cmdOK()->click();
    });
    QCOMPARE(frmColor::Start(QString()), QStringLiteral("008080"));
    QVERIFY(escapeLeftItOpen);

    QString opened;
    WhenModal<frmColor>([&opened](frmColor *window) {
        opened = window->txtHex()->text();
        window->cmdCancel()->click();
    });
    QCOMPARE(frmColor::Start(QString()), QString());
    QCOMPARE(opened, QStringLiteral("008080"));

    // OK hands back the hex box unchecked, even short.
    WhenModal<frmColor>([](frmColor *window) {
        Retype(window->txtHex(), QStringLiteral("ab"));
        window->cmdOK()->click();
    });
    QCOMPARE(frmColor::Start(QStringLiteral("navy")), QStringLiteral("ab"));
}

void tst_frmColor::start_cancel_and_close_box()
{
    WhenModal<frmColor>([](frmColor *window) { window->cmdCancel()->click(); });
    QCOMPARE(frmColor::Start(QStringLiteral("blue-ish")), QStringLiteral("blue-ish"));
    WhenModal<frmColor>([](frmColor *window) { window->close(); });
    QCOMPARE(frmColor::Start(QStringLiteral("blue-ish")), QStringLiteral("blue-ish"));
    WhenModal<frmColor>([](frmColor *window) { window->close(); });
    QCOMPARE(frmColor::Start(QStringLiteral("RED")), QString());
}

QTEST_MAIN(tst_frmColor)
#include "tst_frmColor.moc"
