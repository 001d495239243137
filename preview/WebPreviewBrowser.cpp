#include "preview/WebPreviewBrowser.h"

#include "preview/LocalFileReadBlocker.h"
#include "preview/WebPreviewPage.h"

#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

WebPreviewBrowser::WebPreviewBrowser(QWidget *parent, Events events)
    : QWebEngineView(parent), events(std::move(events)), profile(new QWebEngineProfile(this))
{
    profile->setHttpCacheType(QWebEngineProfile::NoCache);
    // As a desktop browser treats a page opened from a file: what it references from the web
    // loads, and its scripts cannot read local files. Turning LocalContentCanAccessFileUrls
    // off instead would also stop the images and links of the files beside the page.
    profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    profile->setUrlRequestInterceptor(new LocalFileReadBlocker(profile));
    connect(profile, &QWebEngineProfile::downloadRequested, this, [](QWebEngineDownloadRequest *download) { download->cancel(); });

    setPage(new WebPreviewPage(profile, this->events.navigationRequested, this));
    connect(this, &QWebEngineView::loadStarted, this, [this] {
        busy = true;
        if (this->events.loadStarted)
            this->events.loadStarted();
    });
    connect(this, &QWebEngineView::loadFinished, this, [this] {
        busy = false;
        if (forgetHistory) {
            forgetHistory = false;
            history()->clear();
        }
        if (this->events.loadFinished)
            this->events.loadFinished();
    });
}

WebPreviewBrowser::~WebPreviewBrowser()
{
    // The page goes before its profile.
    delete page();
}

void WebPreviewBrowser::Navigate(const QUrl &url)
{
    forgetHistory = true;
    load(url);
}

void WebPreviewBrowser::Reload()
{
    triggerPageAction(QWebEnginePage::ReloadAndBypassCache);
}
