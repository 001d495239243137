#include "settings/WindowGeometry.h"

#include "settings/SettingsStore.h"
#include "settings/modUtility.h"

WindowBounds StoredWindowBounds(double screenWidth, double screenHeight)
{
    WindowBounds bounds;
    bounds.width = GetScreenSetting(SettingKeys::WindowWidth, screenWidth, screenHeight);
    bounds.height = GetScreenSetting(SettingKeys::WindowHeight, screenWidth, screenHeight);
    bounds.left = GetScreenSetting(SettingKeys::WindowLeft, screenWidth, screenHeight);
    bounds.top = GetScreenSetting(SettingKeys::WindowTop, screenWidth, screenHeight);
    return bounds;
}

bool SaveWindowSettings(bool maximized, const std::optional<WindowBounds> &bounds)
{
    SettingsStore::Changes changes{
        {SettingKeys::WindowState.section, SettingKeys::WindowState.key, maximized ? QStringLiteral("True") : QStringLiteral("False")}};
    if (bounds) {
        changes.append({SettingKeys::WindowHeight.section, SettingKeys::WindowHeight.key, QString::number(bounds->height)});
        changes.append({SettingKeys::WindowWidth.section, SettingKeys::WindowWidth.key, QString::number(bounds->width)});
        changes.append({SettingKeys::WindowLeft.section, SettingKeys::WindowLeft.key, QString::number(bounds->left)});
        changes.append({SettingKeys::WindowTop.section, SettingKeys::WindowTop.key, QString::number(bounds->top)});
    }
    return SettingsStore::Program().Save(changes);
}
