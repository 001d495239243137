#pragma once

#include <QtPlugin>

#include <functional>

class QUrl;
class QWidget;

// The preview pane's embedded browser as the pane uses it. The browser lives in a module of
// its own, loaded at the first preview, so that only a preview pays for the web engine. The
// interface holds no Qt meta-object of ours, so the module needs nothing from the program.
class PreviewBrowser {
public:
    // What the browser tells its pane; an empty function is not called.
    struct Events {
        // A main-frame navigation is about to start; reloads and redirects are not reported.
        std::function<void()> navigationRequested;
        std::function<void()> loadStarted;
        std::function<void()> loadFinished;
    };

    virtual ~PreviewBrowser() = default;
    virtual QWidget *Widget() = 0;
    // Shows url afresh: read past any cache, and no history is kept once it has loaded.
    virtual void Navigate(const QUrl &url) = 0;
    // Reads the current page again completely, bypassing the cache.
    virtual void Reload() = 0;
    // Between the start and the end of a load.
    virtual bool Busy() const = 0;
};

class PreviewBrowserFactory {
public:
    virtual ~PreviewBrowserFactory() = default;
    // A silent browser inside parent: no dialog of the page ever shows, downloads and
    // permission requests are refused, new windows open in the same view.
    virtual PreviewBrowser *Create(QWidget *parent, PreviewBrowser::Events events) = 0;
};

#define PreviewBrowserFactory_iid "org.korvel.PreviewBrowserFactory/1"
Q_DECLARE_INTERFACE(PreviewBrowserFactory, PreviewBrowserFactory_iid)
