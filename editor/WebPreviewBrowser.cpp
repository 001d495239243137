#include "editor/WebPreviewBrowser.h"

#include "editor/WebPreviewPage.h"

#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

WebPreviewBrowser::WebPreviewBrowser(QWidget *parent, Events events)
    : QWebEngineView(parent), events(std::move(events)), profile(new QWebEngineProfile(this))
{
    profile->setHttpCacheType(QWebEngineProfile::NoCache);
    // As a desktop browser treats a page opened from a file: its remote images, style sheets
    // and scripts load, but its scripts cannot read other local files.
    profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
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
