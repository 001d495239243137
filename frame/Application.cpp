#include "frame/Application.h"

#include "frame/Frame.h"
#include "settings/SettingsStore.h"

#include <QtGlobal>

namespace {

Application *Alive = nullptr;

} // namespace

Application::Application()
{
    if (Alive != nullptr)
        qFatal("Korvel: a second Application while one is alive");
    Alive = this;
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
