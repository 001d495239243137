#include "settings/modUtility.h"

#include "settings/SettingsStore.h"

#include <QRegularExpression>

#include <cfenv>
#include <cmath>

namespace {

// Blanks only: a tab or line break around a value makes it unreadable, not shorter.
QString TrimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace

double RoundHalfEven(double value)
{
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(mode);
    return rounded;
}

std::optional<double> ParseDecimal(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString trimmed = TrimBlanks(text);
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    return trimmed.toDouble();
}

int GetWholeSetting(const QString &section, const QString &key, int defaultValue, int low, int high)
{
    const std::optional<double> number =
        ParseDecimal(SettingsStore::Program().GetSetting(section, key, QString::number(defaultValue)));
    if (!number)
        return defaultValue;
    const double rounded = RoundHalfEven(*number);
    if (rounded < low || rounded > high)
        return defaultValue;
    return static_cast<int>(rounded);
}

std::int16_t GetIntSetting(const QString &section, const QString &key, std::int16_t defaultValue,
                           std::int16_t low, std::int16_t high)
{
    return static_cast<std::int16_t>(GetWholeSetting(section, key, defaultValue, low, high));
}

bool GetBoolSetting(const QString &section, const QString &key, bool defaultValue)
{
    const QString stored =
        SettingsStore::Program().GetSetting(section, key, defaultValue ? QStringLiteral("True") : QStringLiteral("False"));
    const QString text = TrimBlanks(stored.toLower());
    if (text == u"true" || text == u"t" || text == u"yes" || text == u"y")
        return true;
    if (text == u"false" || text == u"f" || text == u"no" || text == u"n")
        return false;
    return defaultValue;
}

std::int16_t GetIntSetting(const SettingKeys::Integer &setting)
{
    return GetIntSetting(setting.section, setting.key, setting.defaultValue, setting.low, setting.high);
}

int GetWholeSetting(const SettingKeys::Whole &setting)
{
    return GetWholeSetting(setting.section, setting.key, setting.defaultValue, setting.low, setting.high);
}

bool GetBoolSetting(const SettingKeys::Boolean &setting)
{
    return GetBoolSetting(setting.section, setting.key, setting.defaultValue);
}

QString GetTextSetting(const SettingKeys::Text &setting)
{
    return SettingsStore::Program().GetSetting(setting.section, setting.key, setting.defaultValue());
}

int GetScreenSetting(const SettingKeys::Screen &setting, double screenWidth, double screenHeight)
{
    const double screen = setting.horizontal ? screenWidth : screenHeight;
    const auto whole = [](double value) { return static_cast<int>(RoundHalfEven(value)); };
    return GetWholeSetting(setting.section, setting.key, whole(setting.defaultShare * screen), setting.low,
                           whole(screen - setting.margin));
}

QString ApplyHTMLCase(const QString &text)
{
    return ApplyHTMLCase(text, GetBoolSetting(SettingKeys::HTMLCase));
}

QString ApplyHTMLCase(const QString &text, bool upper)
{
    return upper ? text.toUpper() : text.toLower();
}

QString DefaultWebExtension()
{
    return GetTextSetting(SettingKeys::DefaultExt);
}

bool InRange(std::int16_t value, std::int16_t low, std::int16_t high, bool inclusive)
{
    return inclusive ? (low <= value && value <= high) : (low < value && value < high);
}

bool StartsWith(const QString &text, const QString &affix)
{
    return text.startsWith(affix, Qt::CaseSensitive);
}

bool EndsWith(const QString &text, const QString &affix)
{
    return text.endsWith(affix, Qt::CaseSensitive);
}

QString NormalizeLineEnds(const QString &text, bool stripFinal)
{
    QStringView source(text);
    if (stripFinal && source.endsWith(u"\r\n"))
        source.chop(2);
    QString result;
    result.reserve(source.size() + source.size() / 16);
    for (qsizetype index = 0; index < source.size(); ++index) {
        const QChar character = source[index];
        if (character == u'\r') {
            result += u"\r\n";
            if (index + 1 < source.size() && source[index + 1] == u'\n')
                ++index;
        } else if (character == u'\n') {
            result += u"\r\n";
        } else {
            result += character;
        }
    }
    return result;
}

QString FolderOf(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool SaveTextSetting(const SettingKeys::Text &setting, const QString &value)
{
    return SettingsStore::Program().SaveSetting(setting.section, setting.key, value);
}

bool SaveIntSetting(const SettingKeys::Integer &setting, int value)
{
    return SettingsStore::Program().SaveSetting(setting.section, setting.key, QString::number(value));
}
