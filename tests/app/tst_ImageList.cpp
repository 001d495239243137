#include "widgets/ImageList.h"
#include "widgets/PictogramEngine.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

// With no icon theme on the desktop, every toolbar and status picture is one of our own
// pictograms, drawn at each size, and the program's icon is none of them.
class tst_ImageList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QIcon::setThemeName(QString()); }
    // First: any image read elsewhere in this process could load the plugins itself.
    void drawingPictogramsLoadsNoImagePlugin();
    void everyKeyHasItsOwnPictogramAtEverySize();
    void picturesAreDistinctFromEachOtherAndFromTheProgram();
    void pictogramIsDecodedOnlyAtTheSizeDrawn();
};

// A reader left to guess the format asks every image plugin first, which loads them all
// (about a millisecond of a start); our pictures are PNG by name.
void tst_ImageList::drawingPictogramsLoadsNoImagePlugin()
{
    const auto pluginsLoaded = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
    };
    QVERIFY(!pluginsLoaded());
    for (const int size : PictogramSizes) {
        QVERIFY(!ProgramIcon().pixmap(size, size).isNull());
        QVERIFY(!ListImagePicture(ImageListKeys().constFirst()).pixmap(size, size).isNull());
    }
    QVERIFY(!pluginsLoaded());
}

void tst_ImageList::everyKeyHasItsOwnPictogramAtEverySize()
{
    QStringList names = ImageListKeys();
    names.append(QStringLiteral("korvel"));
    for (const QString &key : names) {
        for (const int size : PictogramSizes) {
            const QImage image(QStringLiteral(":/icons/%1-%2.png").arg(key).arg(size));
            QVERIFY2(!image.isNull(), qPrintable(key));
            QCOMPARE(image.size(), QSize(size, size));
            // Not a blank square: some pixels are drawn and some are left clear.
            int drawn = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    drawn += qAlpha(image.pixel(x, y)) > 128;
            QVERIFY2(drawn > size * size / 10 && drawn < size * size, qPrintable(key));
        }
    }
}

void tst_ImageList::picturesAreDistinctFromEachOtherAndFromTheProgram()
{
    QSet<QByteArray> seen;
    const auto bits = [](const QIcon &icon) {
        const QImage image = icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
        return QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    };
    for (const QString &key : ImageListKeys()) {
        const QByteArray picture = bits(ListImagePicture(key));
        QVERIFY2(!seen.contains(picture), qPrintable(key));
        seen.insert(picture);
    }
    QVERIFY(!seen.contains(bits(ProgramIcon())));
}

void tst_ImageList::pictogramIsDecodedOnlyAtTheSizeDrawn()
{
    auto *engine = new PictogramEngine(QStringLiteral("save"));
    const QIcon icon(engine);
    QCOMPARE(engine->DecodedSizes(), QList<int>());
    QCOMPARE(icon.availableSizes().size(), int(std::size(PictogramSizes))); // known without decoding
    QCOMPARE(engine->DecodedSizes(), QList<int>());

    const auto image = [](const QPixmap &pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); };
    QCOMPARE(image(icon.pixmap(24, 24)), image(QPixmap(QStringLiteral(":/icons/save-24.png"))));
    QCOMPARE(engine->DecodedSizes(), QList<int>{24});
    QCOMPARE(image(icon.pixmap(16, 16)), image(QPixmap(QStringLiteral(":/icons/save-16.png"))));
    // Between two sizes, the larger picture is drawn smaller; the disabled look needs no more.
    QCOMPARE(icon.pixmap(20, 20).size(), QSize(20, 20));
    QVERIFY(!icon.pixmap(QSize(16, 16), QIcon::Disabled).isNull());
    QCOMPARE(engine->DecodedSizes(), QList<int>({24, 16}));

    // Painted at twice the scale, it draws the picture of twice the size.
    QImage target(48, 48, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(2);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    icon.paint(&painter, QRect(0, 0, 24, 24));
    painter.end();
    QCOMPARE(engine->DecodedSizes(), QList<int>({24, 16, 48}));
}

QTEST_MAIN(tst_ImageList)
#include "tst_ImageList.moc"
