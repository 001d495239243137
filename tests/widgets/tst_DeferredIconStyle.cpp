#include "widgets/DeferredIconStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

// The program's style draws the same standard pictures as the style it wraps, made when
// first drawn, and keeps what the caller's option said (its direction) until then.
class tst_DeferredIconStyle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pictures_match_the_base_style_data();
    void pictures_match_the_base_style();
    void installs_once_over_the_style_qt_chose();
};

namespace {

QImage Picture(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void tst_DeferredIconStyle::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    DeferredIconStyle::Install();
}

void tst_DeferredIconStyle::pictures_match_the_base_style_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("toolbar overflow") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << false;
    QTest::newRow("toolbar overflow, right to left") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << true;
    QTest::newRow("title bar menu") << int(QStyle::SP_TitleBarMenuButton) << false;
    QTest::newRow("title bar close") << int(QStyle::SP_TitleBarCloseButton) << false;
    QTest::newRow("message box, not deferred") << int(QStyle::SP_MessageBoxWarning) << false;
}

void tst_DeferredIconStyle::pictures_match_the_base_style()
{
    QFETCH(int, which);
    QFETCH(bool, rightToLeft);
    auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(style != nullptr);
    const auto pixmap = QStyle::StandardPixmap(which);
    QIcon deferred;
    {
        // The option is gone before the picture is drawn.
        QStyleOptionToolBar option;
        option.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
        deferred = style->standardIcon(pixmap, &option, nullptr);
    }
    QStyleOption expected;
    expected.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    const QImage drawn = Picture(deferred);
    QVERIFY(!drawn.isNull());
    QCOMPARE(drawn, Picture(style->baseStyle()->standardIcon(pixmap, &expected, nullptr)));
    QVERIFY(!deferred.isNull());
}

void tst_DeferredIconStyle::installs_once_over_the_style_qt_chose()
{
    QStyle *installed = QApplication::style();
    DeferredIconStyle::Install();
    QCOMPARE(QApplication::style(), installed);
    QCOMPARE(qobject_cast<QProxyStyle *>(installed)->baseStyle()->name(), QStringLiteral("fusion"));
}

QTEST_MAIN(tst_DeferredIconStyle)
#include "tst_DeferredIconStyle.moc"
