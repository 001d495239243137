#include "widgets/ImageList.h"

#include "widgets/PictogramEngine.h"

#include <QHash>

namespace {

struct Picture {
    const char *key;
    const char *themeName;
};

// Each key's freedesktop icon name; our own pictogram of the same key is in :/icons.
constexpr Picture Pictures[] = {
    {"new", "document-new"},          {"open", "document-open"},
    {"save", "document-save"},        {"saveas", "document-save-as"},
    {"close", "window-close"},        {"find", "edit-find"},
    {"cut", "edit-cut"},              {"copy", "edit-copy"},
    {"paste", "edit-paste"},          {"compile", "run-build"},
    {"runapp", "media-playback-start"}, {"vwapplet", "applications-internet"},
    {"help", "help-contents"},        {"viewpage", "document-print-preview"},
    {"link", "insert-link"},          {"image", "insert-image"},
    {"color", "color-picker"},        {"java", "application-x-java"},
    {"page", "text-x-generic"},       {"globe", "internet-web-browser"},
    {"pphorz", "view-split-top-bottom"}, {"ppvert", "view-split-left-right"},
    {"refresh", "view-refresh"},
};

QIcon OwnPicture(const char *key)
{
    return QIcon(new PictogramEngine(QString::fromLatin1(key)));
}

// A desktop without an icon theme reports none (or only the bare "hicolor" base); there our
// pictograms stand alone, so the toolbar keeps one style.
bool DesktopHasIconTheme()
{
    const QString theme = QIcon::themeName();
    return !theme.isEmpty() && theme != QLatin1String("hicolor");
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
    QIcon icon = OwnPicture(match->key);
    if (DesktopHasIconTheme()) {
        // A theme that lacks a name looks in the theme Debian desktops install.
        if (QIcon::fallbackThemeName().isEmpty())
            QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
        icon = QIcon::fromTheme(QString::fromLatin1(match->themeName), icon);
    }
    pictures.insert(key, icon);
    return icon;
}

QIcon ProgramIcon()
{
    return QIcon(new PictogramEngine(QStringLiteral("korvel")));
}
