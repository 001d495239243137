#include "settings/SettingKeys.h"

namespace SettingKeys {

QList<QPair<QString, QString>> All()
{
    QList<QPair<QString, QString>> keys;
    for (int number = 1; number <= RecentFiles.count; ++number)
        keys.append({RecentFiles.section, RecentFiles.Key(number)});
    for (const Boolean &entry : {BraceFormat, HTMLCase, JSPEnabled, AltBaseURL, WindowState, SyntaxHighlighting, LineNumbers})
        keys.append({entry.section, entry.key});
    for (const Integer &entry : {Indent, LastNewJava, PreviewPane, RefreshDelay, LastNew})
        keys.append({entry.section, entry.key});
    for (const Whole &entry : {MaxFileBytes})
        keys.append({entry.section, entry.key});
    for (const Text &entry : {DefaultDirectoryJava, DefaultDirectoryWeb, DefaultDirectoryOther, JavaDir, ClassPath, DefaultExt,
                               CommandWindowPath})
        keys.append({entry.section, entry.key});
    for (const Screen &entry : {WindowWidth, WindowHeight, WindowLeft, WindowTop})
        keys.append({entry.section, entry.key});
    return keys;
}

} // namespace SettingKeys
