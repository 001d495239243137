#include "frame/Application.h"

#include "settings/SettingsStore.h"

namespace {

Application *Newest = nullptr;

} // namespace

Application::Application() : previous(Newest)
{
    Newest = this;
}

Application::~Application()
{
    if (Newest == this)
        Newest = previous;
}

Application &Application::Current()
{
    if (Newest == nullptr) {
        static Application fallback;
        return fallback;
    }
    return *Newest;
}

SettingsStore &Application::Settings() const
{
    return SettingsStore::Program();
}
