#include "widgets/DeferredIconStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include <optional>

namespace {

// One standard picture of a style, asked of it when first used in any way.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle *style, QStyle::StandardPixmap which, const std::optional<QStyleOption> &option,
                         const QWidget *widget)
        : style(style), which(which), option(option), widget(widget)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Made().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Made().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Made().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Made().availableSizes(mode, state);
    }
    bool isNull() override { return Made().isNull(); }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    QIconEngine *clone() const override
    {
        auto *copy = new DeferredStandardIcon(style, which, option, widget);
        copy->made = made;
        return copy;
    }

private:
    const QIcon &Made()
    {
        if (!made)
            made = style ? style->standardIcon(which, option ? &*option : nullptr, widget) : QIcon();
        return *made;
    }

    // A picture may outlive both.
    QPointer<const QStyle> style;
    QStyle::StandardPixmap which;
    std::optional<QStyleOption> option;
    QPointer<const QWidget> widget;
    std::optional<QIcon> made;
};

// The pictures Qt's widgets ask for as they are built and mostly never draw: a toolbar's or
// menu bar's overflow arrow, and a document window's title bar and its menu.
bool Deferred(QStyle::StandardPixmap which)
{
    switch (which) {
    case QStyle::SP_ToolBarHorizontalExtensionButton:
    case QStyle::SP_ToolBarVerticalExtensionButton:
    case QStyle::SP_TitleBarMenuButton:
    case QStyle::SP_TitleBarMinButton:
    case QStyle::SP_TitleBarMaxButton:
    case QStyle::SP_TitleBarCloseButton:
    case QStyle::SP_TitleBarNormalButton:
    case QStyle::SP_TitleBarShadeButton:
    case QStyle::SP_TitleBarUnshadeButton:
    case QStyle::SP_TitleBarContextHelpButton:
        return true;
    default:
        return false;
    }
}

} // namespace

DeferredIconStyle::DeferredIconStyle(QStyle *base) : QProxyStyle(base) {}

void DeferredIconStyle::Install()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr
        || qobject_cast<DeferredIconStyle *>(QApplication::style()) != nullptr)
        return;
    // The proxy takes the style Qt made as its base; the application then no longer owns it.
    QApplication::setStyle(new DeferredIconStyle(QApplication::style()));
}

QIcon DeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const
{
    if (!Deferred(which))
        return QProxyStyle::standardIcon(which, option, widget);
    // The caller's option is gone by the time the picture is drawn; these pictures take no
    // more than its general part (the direction) from it.
    std::optional<QStyleOption> general;
    if (option != nullptr) {
        general.emplace(*option);
        general->type = QStyleOption::SO_Default;
        general->version = QStyleOption::Version;
        general->styleObject = nullptr;
    }
    return QIcon(new DeferredStandardIcon(baseStyle(), which, general, widget));
}
