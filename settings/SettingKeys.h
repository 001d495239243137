#pragma once

#include "platform/modAPI.h"

#include <QLatin1StringView>
#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>

// Every key the program keeps in its settings store, each with its default and accepted
// range, written once here. The readers in modUtility take these entries.
namespace SettingKeys {

// Read with GetTextSetting.
struct Text {
    QLatin1StringView section;
    QLatin1StringView key;
    QString (*defaultValue)();
};

// Read with GetBoolSetting; written as "True" or "False".
struct Boolean {
    QLatin1StringView section;
    QLatin1StringView key;
    bool defaultValue;
};

// Read with GetIntSetting: 16-bit, the range inclusive.
struct Integer {
    QLatin1StringView section;
    QLatin1StringView key;
    std::int16_t defaultValue;
    std::int16_t low;
    std::int16_t high;
};

// Read with GetWholeSetting: 32-bit, the range inclusive, for values past 16 bits.
struct Whole {
    QLatin1StringView section;
    QLatin1StringView key;
    int defaultValue;
    int low;
    int high;
};

// A window edge or size in twips, read with GetScreenSetting against the screen's width
// (horizontal) or height: the default is share × screen, the range low ... screen − margin.
struct Screen {
    QLatin1StringView section;
    QLatin1StringView key;
    bool horizontal;
    double defaultShare;
    int low;
    int margin;
};

// Keys prefix + 1 ... prefix + count, kept contiguous from 1.
struct List {
    QLatin1StringView section;
    QLatin1StringView prefix;
    int count;
    QString Key(int number) const { return prefix + QString::number(number); }
};

using namespace Qt::Literals::StringLiterals;

inline constexpr List RecentFiles{"Recent Files"_L1, "RecentFile"_L1, 5};

inline constexpr Boolean BraceFormat{"Formatting"_L1, "BraceFormat"_L1, false};
inline constexpr Integer Indent{"Formatting"_L1, "Indent"_L1, 0, -32768, 32767};
inline constexpr Boolean HTMLCase{"Formatting"_L1, "HTMLCase"_L1, false};

inline constexpr Text DefaultDirectoryJava{"Default Directory"_L1, "Java"_L1, modAPI::HomeFolder};
inline constexpr Text DefaultDirectoryWeb{"Default Directory"_L1, "Web"_L1, modAPI::HomeFolder};
inline constexpr Text DefaultDirectoryOther{"Default Directory"_L1, "Other"_L1, modAPI::HomeFolder};

inline constexpr Text JavaDir{"Java"_L1, "JavaDir"_L1, [] { return QString(); }};
inline constexpr Boolean JSPEnabled{"Java"_L1, "JSP Enabled"_L1, false};
inline constexpr Integer LastNewJava{"Java"_L1, "LastNewJava"_L1, 0, 0, 3};
// Class path entries for javac and java after the package root and the web application's.
inline constexpr Text ClassPath{"Java"_L1, "ClassPath"_L1, [] { return QString(); }};

inline constexpr Text DefaultExt{"Web"_L1, "DefaultExt"_L1, [] { return QStringLiteral(".htm"); }};
inline constexpr Integer PreviewPane{"Web"_L1, "PreviewPane"_L1, 0, 0, 2};
inline constexpr Boolean AltBaseURL{"Web"_L1, "AltBaseURL"_L1, true};
inline constexpr Integer RefreshDelay{"Web"_L1, "RefreshDelay"_L1, 2000, 0, 9999};

inline constexpr Screen WindowWidth{"Window Settings"_L1, "WindowWidth"_L1, true, 0.6, 1, 1};
inline constexpr Screen WindowHeight{"Window Settings"_L1, "WindowHeight"_L1, false, 0.6, 1, 1};
inline constexpr Screen WindowLeft{"Window Settings"_L1, "WindowLeft"_L1, true, 0.05, 0, 100};
inline constexpr Screen WindowTop{"Window Settings"_L1, "WindowTop"_L1, false, 0.05, 0, 100};
inline constexpr Boolean WindowState{"Window Settings"_L1, "WindowState"_L1, true};

inline constexpr Boolean SyntaxHighlighting{"Editor"_L1, "SyntaxHighlighting"_L1, true};
inline constexpr Boolean LineNumbers{"Editor"_L1, "LineNumbers"_L1, true};
// The largest file, in bytes on disk, that opening reads; 0 for no limit.
inline constexpr Whole MaxFileBytes{"Editor"_L1, "MaxFileBytes"_L1, 32000, 0, 64 * 1024 * 1024};

inline constexpr Text CommandWindowPath{"Miscellaneous Settings"_L1, "Command Window Path"_L1, [] { return QString(); }};
inline constexpr Integer LastNew{"Miscellaneous Settings"_L1, "LastNew"_L1, 1, 1, 4};

// Section and key of every entry above, the recent files one by one.
QList<QPair<QString, QString>> All();

} // namespace SettingKeys
