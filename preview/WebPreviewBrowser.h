#pragma once

#include "preview/PreviewBrowser.h"

#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

class PreviewRequestInterceptor;
class PreviewSchemeHandler;
class QWebEngineProfile;

// The preview's browser: a web view on an off-the-record profile without HTTP cache, in
// silent mode, with a local origin of its own. Each browser has its own profile, so no page
// outlives the profile it uses. A page that keeps a load from finishing, or whose renderer
// stops answering, cannot hold the preview: see Busy().
class WebPreviewBrowser : public QWebEngineView, public PreviewBrowser {
    Q_OBJECT
public:
    WebPreviewBrowser(QWidget *parent, Events events);
    ~WebPreviewBrowser() override;

    QWidget *Widget() override { return this; }
    void Navigate(const QUrl &url) override;
    void Reload() override;
    bool Busy() const override { return busy; }
    QUrl ServeLocally(LocalSource source) override;
    bool AddOriginHeader(const QUrl &origin, const QByteArray &name, const QByteArray &value) override;

protected:
    void childEvent(QChildEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;

private:
    void MakePage();
    void SetBusy(bool value);
    // Watches the load just asked for; the renderer is asked at once whether it answers.
    void Watch();
    // The load asked for has not finished in time: the renderer is asked once more.
    void LoadOverdue();
    // The time for the renderer's answer is up.
    void AnswerOverdue();
    // Asks the renderer a question it answers at once unless a script of the page is endless.
    void Probe();
    // Puts a fresh page, with a renderer of its own, in place of the stuck one.
    void Stuck(bool showAgain);

    Events events;
    QWebEngineProfile *profile;
    PreviewRequestInterceptor *interceptor;
    PreviewSchemeHandler *localOrigin;
    QUrl wanted; // the address last asked for
    bool pageIsEmpty = true; // no load asked of this page yet
    bool busy = false;
    bool forgetHistory = false;
    QTimer loadTimer; // from a load asked for to the time it should have finished
    QTimer answerTimer; // from a question to the renderer to the time it should have answered
    int probes = 0; // questions asked, so that a late answer to an old one is not taken
    bool answered = true;
    int requests = 0; // loads asked for
    int requestsWatched = 0;
};
