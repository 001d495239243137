#include "editor/PreviewModule.h"

#include "editor/PreviewBrowser.h"

#include <QPluginLoader>

PreviewBrowserFactory *PreviewModule()
{
    static PreviewBrowserFactory *factory = [] {
        QPluginLoader loader(QStringLiteral("korvel_preview"));
        return qobject_cast<PreviewBrowserFactory *>(loader.instance());
    }();
    return factory;
}
