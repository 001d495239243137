#pragma once

#include <QByteArray>
#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>

class QIODevice;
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
        // Busy() has changed.
        std::function<void()> busyChanged;
    };

    // What the browser's local origin sends for one request: the body, which the engine reads
    // on a thread of its own until the request ends, and its Content-Type. No body is a
    // refusal, which the page sees as a failed load.
    struct LocalAnswer {
        std::unique_ptr<QIODevice> body;
        QByteArray contentType;
    };
    // The answer to a request of the local origin for path: the address's decoded path, "/"
    // followed by the names below the origin's root.
    using LocalSource = std::function<LocalAnswer(const QString &path)>;

    virtual ~PreviewBrowser() = default;
    // The view. Only what is dragged out of the page may be dropped on the page; every other
    // drag goes on to the widgets around the view, as if the view took no drops.
    virtual QWidget *Widget() = 0;
    // Shows url afresh: read past any cache, and no history is kept once it has loaded.
    virtual void Navigate(const QUrl &url) = 0;
    // Reads the current page again completely, bypassing the cache.
    virtual void Reload() = 0;
    // Between the start and the end of a load, or until the browser stops waiting for it: a
    // load still going after a few seconds is left to go on in the background, and a page
    // whose renderer stops answering is replaced by an empty one. The next Navigate or
    // Reload then shows what it asks for.
    virtual bool Busy() const = 0;

    // Makes the browser's local origin, answered by source, in place of the one made before
    // (whose requests fail from then on), and gives its address, ending in "/". The origin is
    // this browser's alone, so the browser's origin rules keep what source answers from
    // pages of other origins, and keep its own pages' scripts to what source answers.
    // file:// is refused to every page.
    virtual QUrl ServeLocally(LocalSource source) = 0;

    // Every request of this browser to origin, a server on this machine (http or https on a
    // loopback address, with its port: "http://127.0.0.1:8080"), carries the header name with
    // value, which the browser adds to no request for any other origin. For a server that
    // answers only this preview: it makes a secret, hands it over here and refuses requests
    // without it; Navigate() then shows its pages. The engine keeps a request's headers when
    // the server redirects it, to another origin too, so such a server sends no redirect out
    // of its origin. False, with nothing changed, for an origin not on this machine.
    virtual bool AddOriginHeader(const QUrl &origin, const QByteArray &name, const QByteArray &value) = 0;
};

class PreviewBrowserFactory {
public:
    virtual ~PreviewBrowserFactory() = default;
    // A silent browser inside parent: no dialog of the page ever shows, downloads and
    // permission requests are refused, new windows open in the same view.
    virtual PreviewBrowser *Create(QWidget *parent, PreviewBrowser::Events events) = 0;
};

#define PreviewBrowserFactory_iid "org.korvel.PreviewBrowserFactory/2"
Q_DECLARE_INTERFACE(PreviewBrowserFactory, PreviewBrowserFactory_iid)
