#include "preview/WebPreviewPlugin.h"

#include "preview/PreviewSchemeHandler.h"
#include "preview/WebPreviewBrowser.h"
#include "platform/WebEngineSandbox.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QQuickWindow>
#include <QtGui/private/qopenglcontext_p.h>

namespace {

// Qt WebEngine 6.4 crashes at its first page when the application has no shared GL context,
// which Qt itself makes only when asked before the application starts. Making it here spares
// every start-up the cost of a GL context that only a preview needs. Without GL (offscreen)
// the context stays invalid and the engine composites in software.
void ProvideSharedGLContext()
{
    if (qt_gl_global_share_context() != nullptr)
        return;
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

} // namespace

WebPreviewPlugin::WebPreviewPlugin()
{
    // All are read when the engine starts, at the first page, after the module has loaded.
    DisableWebEngineSandboxForRoot();
    ProvideSharedGLContext();
    PreviewSchemeHandler::RegisterScheme();
    // A page drawn through a texture would make Qt re-create the main window's native window
    // for GPU composition, which loses its maximised state under a window manager. Painted in
    // software, the page leaves the main window as it is.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

PreviewBrowser *WebPreviewPlugin::Create(QWidget *parent, PreviewBrowser::Events events)
{
    return new WebPreviewBrowser(parent, std::move(events));
}
