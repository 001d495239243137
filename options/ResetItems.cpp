#include "options/ResetItems.h"

#include "settings/SettingKeys.h"

const QList<ResetItem> &ResetItems()
{
    static const QList<ResetItem> items = {
        {QStringLiteral("Java 2 SDK Directory"),
         QStringLiteral("Resets the default directory in which Korvel will check for the Java 2 SDK, which contains "
                        "applications required for compiling and executing Java code."),
         SettingKeys::JavaDir.section, SettingKeys::JavaDir.key},
        {QStringLiteral("Command Prompt Program"),
         QStringLiteral("Resets the program to run when \"Start Command Window\" is selected from the Tools menu."),
         SettingKeys::CommandWindowPath.section, SettingKeys::CommandWindowPath.key},
    };
    return items;
}
