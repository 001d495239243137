#pragma once

#include "settings/SettingKeys.h"

#include <QString>

#include <cstdint>
#include <optional>

// Typed readers of the program's settings store and the small text tests used throughout.

// The stored whole number, rounded half to even, when it lies in low ... high; otherwise
// (absent, empty, not a number, out of range) defaultValue. Works on 32-bit values for the
// window geometry, whose twips outgrow 16 bits on large screens.
int GetWholeSetting(const QString &section, const QString &key, int defaultValue, int low, int high);

// The 16-bit reader of every other integer setting.
std::int16_t GetIntSetting(const QString &section, const QString &key, std::int16_t defaultValue,
                           std::int16_t low, std::int16_t high);

// The readers of the entries of the key table, with the entry's default and range.
std::int16_t GetIntSetting(const SettingKeys::Integer &setting);
int GetWholeSetting(const SettingKeys::Whole &setting);
bool GetBoolSetting(const SettingKeys::Boolean &setting);
// The stored text, or the entry's default when the key is absent.
QString GetTextSetting(const SettingKeys::Text &setting);
// For a screen of the given size in twips; default and bounds rounded half to even.
int GetScreenSetting(const SettingKeys::Screen &setting, double screenWidth, double screenHeight);

// Writers of the entries of the key table; false when the file could not be written.
bool SaveTextSetting(const SettingKeys::Text &setting, const QString &value);
bool SaveIntSetting(const SettingKeys::Integer &setting, int value);

// "true", "t", "yes", "y" and "false", "f", "no", "n" in any case, blanks around them
// allowed; anything else gives defaultValue.
bool GetBoolSetting(const QString &section, const QString &key, bool defaultValue);

// The text in upper case when Formatting/HTMLCase reads True, else in lower case.
QString ApplyHTMLCase(const QString &text);
// The text in upper case when upper, else in lower case.
QString ApplyHTMLCase(const QString &text, bool upper);

// low <= value <= high when inclusive, low < value < high otherwise.
bool InRange(std::int16_t value, std::int16_t low, std::int16_t high, bool inclusive);

// Web/DefaultExt: the extension, with its ".", of new web documents (".htm" by default).
QString DefaultWebExtension();

// Exact, case-sensitive affix tests; an empty affix always matches.
bool StartsWith(const QString &text, const QString &affix);
bool EndsWith(const QString &text, const QString &affix);

// The folder part of a path, up to and including its last "/"; "" without one.
QString FolderOf(const QString &path);

// Every lone CR or LF becomes CR LF; with stripFinal, one final CR LF is removed first.
QString NormalizeLineEnds(const QString &text, bool stripFinal);

// The value of a decimal number (optional sign, digits, optional fraction, blanks around it
// allowed); nullopt for anything else.
std::optional<double> ParseDecimal(const QString &text);

// Rounds to the nearest whole number, halves to even.
double RoundHalfEven(double value);
