#include "document/DocumentFont.h"

#include <QFontDatabase>

QFont DocumentFont(qreal pointSize)
{
    const QString family = QStringLiteral("Courier New");
    QFont font = QFontDatabase::hasFamily(family) ? QFont(family) : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(pointSize);
    return font;
}

qreal TabStopDistance(const QFontMetricsF &metrics)
{
    return TabStopColumns * metrics.horizontalAdvance(QLatin1Char(' '));
}
