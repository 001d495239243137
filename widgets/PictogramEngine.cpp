#include "widgets/PictogramEngine.h"

#include "widgets/ImageList.h"

#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

PictogramEngine::PictogramEngine(const QString &name) : name(name)
{
}

int PictogramEngine::SizeFor(const QSize &wanted)
{
    const int side = std::max(wanted.width(), wanted.height());
    for (const int size : PictogramSizes) {
        if (size >= side)
            return size;
    }
    return PictogramSizes[std::size(PictogramSizes) - 1];
}

const QIcon &PictogramEngine::Decoded(const QSize &wanted)
{
    const int size = SizeFor(wanted);
    if (!decoded.contains(size)) {
        // Read as PNG by name: a reader that may guess the format first asks every image
        // plugin, which loads them all.
        QImageReader reader(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        pictures.addPixmap(QPixmap::fromImage(reader.read()));
        decoded.append(size);
    }
    return pictures;
}

void PictogramEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    Decoded(rect.size() * scale).paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize PictogramEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    // Drawn no larger than asked, and no larger than the largest picture.
    const int largest = PictogramSizes[std::size(PictogramSizes) - 1];
    return size.boundedTo(QSize(largest, largest));
}

QPixmap PictogramEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    // The size arrives in device pixels already.
    return Decoded(size).pixmap(size, 1.0, mode, state);
}

QList<QSize> PictogramEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const int size : PictogramSizes)
        sizes.append(QSize(size, size));
    return sizes;
}

QIconEngine *PictogramEngine::clone() const
{
    return new PictogramEngine(name);
}

QString PictogramEngine::key() const
{
    return QStringLiteral("PictogramEngine");
}
