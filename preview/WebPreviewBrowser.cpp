#include "preview/WebPreviewBrowser.h"

#include "preview/PreviewRequestInterceptor.h"
#include "preview/PreviewSchemeHandler.h"
#include "preview/WebPreviewPage.h"

#include <QChildEvent>
#include <QDragEnterEvent>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QVariant>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {

// How long a load may take before the browser stops waiting for it, and how long the
// renderer has to answer a question before it counts as stuck.
constexpr int LoadLimit = 3000;
constexpr int AnswerLimit = 1000;

// A preview leaves its page whenever the text changes, so the page gets no say in that: its
// handlers of leaving never run, and none can ask to stay or hold the next text back with an
// endless loop. The script runs before any of the page's, with the functions it needs taken
// then, so a page cannot undo it; in the page's own world, since a world of its own would
// cost every load a script context more.
QWebEngineScript LeavingUnheld()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("leaving-unheld"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(QStringLiteral(
        "(() => {\n"
        "  const apply = Reflect.apply, stop = Event.prototype.stopImmediatePropagation;\n"
        "  for (const name of ['beforeunload', 'unload', 'pagehide'])\n"
        "    window.addEventListener(name, (event) => apply(stop, event, []), true);\n"
        "})();\n"));
    return script;
}

} // namespace

WebPreviewBrowser::WebPreviewBrowser(QWidget *parent, Events events)
    : QWebEngineView(parent), events(std::move(events)), profile(new QWebEngineProfile(this)),
      interceptor(new PreviewRequestInterceptor(profile)), localOrigin(new PreviewSchemeHandler(profile))
{
    profile->setHttpCacheType(QWebEngineProfile::NoCache);
    profile->setUrlRequestInterceptor(interceptor);
    profile->scripts()->insert(LeavingUnheld());
    profile->installUrlSchemeHandler(PreviewSchemeHandler::Scheme, localOrigin);
    connect(profile, &QWebEngineProfile::downloadRequested, this,
            [](QWebEngineDownloadRequest *download) { download->cancel(); });

    loadTimer.setSingleShot(true);
    loadTimer.setInterval(LoadLimit);
    connect(&loadTimer, &QTimer::timeout, this, &WebPreviewBrowser::LoadOverdue);
    answerTimer.setSingleShot(true);
    answerTimer.setInterval(AnswerLimit);
    connect(&answerTimer, &QTimer::timeout, this, &WebPreviewBrowser::AnswerOverdue);

    connect(this, &QWebEngineView::loadStarted, this, [this] { SetBusy(true); });
    connect(this, &QWebEngineView::loadFinished, this, [this] {
        if (forgetHistory) {
            forgetHistory = false;
            history()->clear();
        }
        SetBusy(false);
    });
    MakePage();
}

WebPreviewBrowser::~WebPreviewBrowser()
{
    // The page goes before its profile.
    delete page();
}

void WebPreviewBrowser::MakePage()
{
    auto *page = new WebPreviewPage(profile, events.navigationRequested, this);
    // A renderer that ended (killed, out of memory) has nothing to show a reload with.
    connect(page, &QWebEnginePage::renderProcessTerminated, this, [this] {
        pageIsEmpty = true;
        SetBusy(false);
    });
    setPage(page);
    pageIsEmpty = true;
}

void WebPreviewBrowser::SetBusy(bool value)
{
    if (value == busy)
        return;
    busy = value;
    if (events.busyChanged)
        events.busyChanged();
}

void WebPreviewBrowser::Navigate(const QUrl &url)
{
    Watch();
    wanted = url;
    forgetHistory = true;
    pageIsEmpty = false;
    load(url);
}

void WebPreviewBrowser::Reload()
{
    if (pageIsEmpty) {
        // A new page, or one whose renderer ended: what it last showed is asked for afresh.
        Navigate(wanted);
        return;
    }
    Watch();
    triggerPageAction(QWebEnginePage::ReloadAndBypassCache);
}

void WebPreviewBrowser::Watch()
{
    ++requests;
    // While a load is under way the watch on it goes on, so that a stream of refreshes cannot
    // put off the verdict on a stuck page; once the loads watched have ended, this one is.
    if ((loadTimer.isActive() || answerTimer.isActive()) && busy)
        return;
    answerTimer.stop();
    requestsWatched = requests;
    // Asked before the load begins: the page shown now answers unless a script of it is endless.
    Probe();
    loadTimer.start();
}

void WebPreviewBrowser::Probe()
{
    const int probe = ++probes;
    // A page without a renderer yet has nothing that could be stuck.
    answered = page()->renderProcessPid() <= 0;
    if (answered)
        return;
    page()->runJavaScript(QStringLiteral("0"), QWebEngineScript::MainWorld, [this, probe](const QVariant &) {
        if (probe == probes)
            answered = true;
    });
}

void WebPreviewBrowser::LoadOverdue()
{
    if (!answered) {
        // Stuck before the load was asked for: what was asked for goes to a fresh page.
        Stuck(true);
        return;
    }
    if (!busy)
        return;
    // A slow server, or an endless script in the page just asked for.
    Probe();
    if (answered)
        SetBusy(false);
    else
        answerTimer.start();
}

void WebPreviewBrowser::AnswerOverdue()
{
    if (answered) {
        // Slow, not stuck: the load goes on, but the pointer need not wait for it.
        SetBusy(false);
        return;
    }
    // Stuck on the page just asked for: it is shown again only if something newer was asked
    // for meanwhile, so that an endless script is not started again and again.
    Stuck(requests > requestsWatched);
}

void WebPreviewBrowser::Stuck(bool showAgain)
{
    QWebEnginePage *stuck = page();
    loadTimer.stop();
    answerTimer.stop();
    MakePage();
    // With its last page gone the engine ends the renderer, and the endless script with it.
    delete stuck;
    SetBusy(false);
    if (showAgain)
        Navigate(wanted);
}

QUrl WebPreviewBrowser::ServeLocally(LocalSource source)
{
    return localOrigin->Serve(std::move(source));
}

bool WebPreviewBrowser::AddOriginHeader(const QUrl &origin, const QByteArray &name, const QByteArray &value)
{
    return interceptor->AddOriginHeader(origin, name, value);
}

void WebPreviewBrowser::childEvent(QChildEvent *event)
{
    // Each page's surface renders through a window of its own that never shows; as a popup
    // it stays out of the accessibility tree, where a user would meet a window never seen.
    if (event->added()) {
        if (auto *surface = qobject_cast<QQuickWidget *>(event->child()))
            surface->quickWindow()->setFlags(surface->quickWindow()->flags() | Qt::Popup);
    }
    QWebEngineView::childEvent(event);
}

void WebPreviewBrowser::dragEnterEvent(QDragEnterEvent *event)
{
    // Only a drag out of the page itself is the page's. Any other goes on to the widgets
    // around the browser, the document window among them, which opens dropped files:
    // neither is the page to show a dropped file nor to take dropped text into a field.
    for (const QObject *source = event->source(); source != nullptr; source = source->parent()) {
        if (source == this) {
            QWebEngineView::dragEnterEvent(event);
            return;
        }
    }
    event->ignore();
}
