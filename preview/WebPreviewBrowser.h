#pragma once

#include "preview/PreviewBrowser.h"

#include <QWebEngineView>

class QWebEngineProfile;

// The preview's browser: a web view on an off-the-record profile without HTTP cache, in
// silent mode. Each browser has its own profile, so no page outlives the profile it uses.
class WebPreviewBrowser : public QWebEngineView, public PreviewBrowser {
    Q_OBJECT
public:
    WebPreviewBrowser(QWidget *parent, Events events);
    ~WebPreviewBrowser() override;

    QWidget *Widget() override { return this; }
    void Navigate(const QUrl &url) override;
    void Reload() override;
    bool Busy() const override { return busy; }

private:
    Events events;
    QWebEngineProfile *profile;
    bool busy = false;
    bool forgetHistory = false;
};
