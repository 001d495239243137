#include "templates/CodeFormat.h"

#include "settings/modUtility.h"
#include "templates/IndentEngine.h"

QString IndentUnit(int indent)
{
    return indent != 0 ? RepeatString(QStringLiteral(" "), indent) : QStringLiteral("\t");
}

CodeFormat ReadCodeFormat()
{
    return {GetBoolSetting(SettingKeys::BraceFormat), IndentUnit(GetIntSetting(SettingKeys::Indent)),
            GetBoolSetting(SettingKeys::HTMLCase)};
}
