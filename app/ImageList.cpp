#include "app/ImageList.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace {

struct Picture {
    const char *key;
    const char *themeName;
    const char *glyph; // our own drawing: a short text on a coloured tile
    QRgb colour;
};

constexpr Picture Pictures[] = {
    {"new", "document-new", "+", 0x2e7d32},          {"open", "document-open", "O", 0xc68a00},
    {"save", "document-save", "S", 0x1565c0},        {"saveas", "document-save-as", "S+", 0x1565c0},
    {"close", "window-close", "x", 0xb71c1c},        {"find", "edit-find", "?", 0x6a1b9a},
    {"cut", "edit-cut", "Ct", 0x455a64},             {"copy", "edit-copy", "Cp", 0x455a64},
    {"paste", "edit-paste", "P", 0x455a64},          {"compile", "run-build", "C", 0xe65100},
    {"runapp", "media-playback-start", ">", 0x2e7d32}, {"vwapplet", "applications-internet", "A", 0x00838f},
    {"help", "help-contents", "H", 0x1565c0},        {"viewpage", "document-print-preview", "V", 0x00838f},
    {"link", "insert-link", "L", 0x283593},          {"image", "insert-image", "I", 0x558b2f},
    {"color", "color-picker", "#", 0xad1457},        {"java", "application-x-java", "J", 0xd84315},
    {"page", "text-x-generic", "T", 0x607d8b},       {"globe", "internet-web-browser", "W", 0x0277bd},
    {"pphorz", "view-split-top-bottom", "=", 0x4e342e}, {"ppvert", "view-split-left-right", "||", 0x4e342e},
    {"refresh", "view-refresh", "R", 0x2e7d32},
};

QPixmap Drawing(const Picture &picture, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(picture.colour).darker(140));
    painter.setBrush(QColor(picture.colour));
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1.0, size - 1.0), size / 5.0, size / 5.0);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(size * 3 / 5);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString::fromLatin1(picture.glyph));
    return pixmap;
}

QIcon OwnPicture(const Picture &picture)
{
    QIcon icon;
    for (const int size : {16, 24, 32})
        icon.addPixmap(Drawing(picture, size));
    return icon;
}

} // namespace

QStringList ImageListKeys()
{
    QStringList keys;
    for (const Picture &picture : Pictures)
        keys.append(QString::fromLatin1(picture.key));
    return keys;
}

QIcon ListImagePicture(const QString &key)
{
    static QHash<QString, QIcon> pictures;
    if (const auto found = pictures.constFind(key); found != pictures.constEnd())
        return *found;
    const Picture *match = nullptr;
    for (const Picture &picture : Pictures) {
        if (key == QLatin1String(picture.key) || (match == nullptr && QLatin1String(picture.key) == "page"))
            match = &picture;
    }
    QIcon icon = QIcon::fromTheme(QString::fromLatin1(match->themeName), OwnPicture(*match));
    pictures.insert(key, icon);
    return icon;
}
