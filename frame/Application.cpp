#include "frame/Application.h"

#include "frame/Frame.h"
#include "settings/SettingsStore.h"
#include "widgets/DeferredIconStyle.h"
#include "widgets/ImageList.h"

#include <QApplication>

#include <QtGlobal>

namespace {

Application *Alive = nullptr;

} // namespace

Application::Application()
{
    if (Alive != nullptr)
        qFatal("Korvel: a second Application while one is alive");
    Alive = this;
    DeferredIconStyle::Install();
    // Every window without a picture of its own shows the program's, so a document window's
    // title bar needs none of the style's.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr)
        QApplication::setWindowIcon(ProgramIcon());
}

Application::~Application()
{
    Alive = nullptr;
}

Application &Application::Current()
{
    if (Alive == nullptr)
        qFatal("Korvel: no Application is alive");
    return *Alive;
}

SettingsStore &Application::Settings() const
{
    return SettingsStore::Program();
}

QWidget *Application::DialogOwner() const
{
    return frame ? frame->DialogOwner() : nullptr;
}
