#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>

// The pictures of one of our own pictograms, drawn at each size in PictogramSizes
// (":/icons/NAME-SIZE.png"). A picture is decoded when it is first drawn, and only the size
// drawn: a toolbar of pictograms costs the decoding of one size each, not of all four.
class PictogramEngine : public QIconEngine {
public:
    explicit PictogramEngine(const QString &name);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

    // The sizes decoded so far.
    QList<int> DecodedSizes() const { return decoded; }

private:
    // The drawn size for a wanted one: the smallest that is not smaller, else the largest.
    static int SizeFor(const QSize &wanted);
    // The pictures decoded so far, with the one for wanted among them.
    const QIcon &Decoded(const QSize &wanted);

    QString name;
    QIcon pictures;
    QList<int> decoded;
};
