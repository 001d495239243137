#pragma once

#include "preview/PreviewBrowser.h"

#include <QObject>

// The entry of the preview module: makes the pane's browsers.
class WebPreviewPlugin : public QObject, public PreviewBrowserFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PreviewBrowserFactory_iid)
    Q_INTERFACES(PreviewBrowserFactory)
public:
    WebPreviewPlugin();

    PreviewBrowser *Create(QWidget *parent, PreviewBrowser::Events events) override;
};
