#include "app/WindowGeometry.h"

#include "app/SettingsStore.h"
#include "app/modUtility.h"

namespace {

const QString Section = QStringLiteral("Window Settings");

int Whole(double value)
{
    return static_cast<int>(RoundHalfEven(value));
}

} // namespace

WindowBounds StoredWindowBounds(double screenWidth, double screenHeight)
{
    WindowBounds bounds;
    bounds.width = GetWholeSetting(Section, QStringLiteral("WindowWidth"), Whole(0.6 * screenWidth), 1, Whole(screenWidth - 1));
    bounds.height = GetWholeSetting(Section, QStringLiteral("WindowHeight"), Whole(0.6 * screenHeight), 1, Whole(screenHeight - 1));
    bounds.left = GetWholeSetting(Section, QStringLiteral("WindowLeft"), Whole(0.05 * screenWidth), 0, Whole(screenWidth - 100));
    bounds.top = GetWholeSetting(Section, QStringLiteral("WindowTop"), Whole(0.05 * screenHeight), 0, Whole(screenHeight - 100));
    return bounds;
}

void SaveWindowBounds(const WindowBounds &bounds)
{
    SettingsStore &store = SettingsStore::Program();
    store.SaveSetting(Section, QStringLiteral("WindowHeight"), QString::number(bounds.height));
    store.SaveSetting(Section, QStringLiteral("WindowWidth"), QString::number(bounds.width));
    store.SaveSetting(Section, QStringLiteral("WindowLeft"), QString::number(bounds.left));
    store.SaveSetting(Section, QStringLiteral("WindowTop"), QString::number(bounds.top));
}
