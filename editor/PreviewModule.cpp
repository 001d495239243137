#include "editor/PreviewModule.h"

#include "preview/PreviewBrowser.h"

#include <QCoreApplication>
#include <QPluginLoader>

PreviewBrowserFactory *PreviewModule()
{
    static PreviewBrowserFactory *factory = [] {
        QPluginLoader loader(QStringLiteral("korvel_preview"));
        if (!loader.load()) // not in the build: where the install put it, next to the program's folder
            loader.setFileName(QCoreApplication::applicationDirPath() + QLatin1String("/" KORVEL_MODULE_FOLDER "/korvel_preview"));
        return qobject_cast<PreviewBrowserFactory *>(loader.instance());
    }();
    return factory;
}
