#include "widgets/ImageList.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QSet>
#include <QTest>

// With no icon theme on the desktop, every toolbar and status picture is one of our own
// pictograms, drawn at each size, and the program's icon is none of them.
class tst_ImageList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QIcon::setThemeName(QString()); }
    void everyKeyHasItsOwnPictogramAtEverySize();
    void picturesAreDistinctFromEachOtherAndFromTheProgram();
};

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

QTEST_MAIN(tst_ImageList)
#include "tst_ImageList.moc"
