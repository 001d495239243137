#include "options/OptionSettings.h"

#include "settings/SettingKeys.h"
#include "settings/modUtility.h"

namespace {

const QString True = QStringLiteral("True");
const QString False = QStringLiteral("False");

const SettingKeys::Text *const Directories[] = {&SettingKeys::DefaultDirectoryJava, &SettingKeys::DefaultDirectoryWeb,
                                                &SettingKeys::DefaultDirectoryOther};

template <typename Entry>
SettingsStore::Change Write(const Entry &entry, const QString &value)
{
    return {entry.section, entry.key, value};
}

SettingsStore::Change Write(const SettingKeys::Boolean &entry, bool value)
{
    return {entry.section, entry.key, value ? True : False};
}

} // namespace

QStringList DefaultDirectoryKeys()
{
    QStringList keys;
    for (const SettingKeys::Text *entry : Directories)
        keys.append(entry->key);
    return keys;
}

OptionSettings OptionSettings::Read()
{
    OptionSettings read;
    read.nextLine = GetBoolSetting(SettingKeys::BraceFormat);
    read.indent = GetIntSetting(SettingKeys::Indent);
    read.upperCase = GetBoolSetting(SettingKeys::HTMLCase);
    for (const SettingKeys::Text *entry : Directories)
        read.directories.append(GetTextSetting(*entry));
    read.jspEnabled = GetBoolSetting(SettingKeys::JSPEnabled);
    read.previewPane = static_cast<PreviewLayout>(GetIntSetting(SettingKeys::PreviewPane)); // read within 0 to 2
    read.altBaseURL = GetBoolSetting(SettingKeys::AltBaseURL);
    read.refreshDelay = QString::number(GetIntSetting(SettingKeys::RefreshDelay));
    read.defaultExt = GetTextSetting(SettingKeys::DefaultExt);
    return read;
}

SettingsStore::Changes OptionSettings::Changes() const
{
    SettingsStore::Changes changes = {
        Write(SettingKeys::BraceFormat, nextLine),
        Write(SettingKeys::Indent, QString::number(indent)),
        Write(SettingKeys::HTMLCase, upperCase),
    };
    for (qsizetype row = 0; row < directories.size() && row < qsizetype(std::size(Directories)); ++row)
        changes.append(Write(*Directories[row], directories.at(row)));
    changes.append(Write(SettingKeys::JSPEnabled, jspEnabled));
    changes.append(Write(SettingKeys::PreviewPane, QString::number(static_cast<int>(previewPane))));
    changes.append(Write(SettingKeys::AltBaseURL, altBaseURL));
    changes.append(Write(SettingKeys::RefreshDelay, QString::number(refreshDelay.toInt()))); // "" and "0123" alike
    const QString extension = defaultExt.trimmed();
    if (!extension.isEmpty())
        changes.append(Write(SettingKeys::DefaultExt, StartsWith(extension, QStringLiteral(".")) ? extension
                                                                                                 : QLatin1Char('.') + extension));
    return changes;
}

QString JavaSample(bool nextLine, const QString &unit)
{
    QStringList lines = nextLine ? QStringList{QStringLiteral("method(args)"), QStringLiteral("{")}
                                 : QStringList{QStringLiteral("method(args){")};
    lines << unit + QStringLiteral("code;") << unit + QStringLiteral("code;") << QStringLiteral("}");
    return lines.join(QStringLiteral("\r\n"));
}

QString HTMLSample(bool upperCase, const QString &unit)
{
    const auto tag = [upperCase](const char *name) {
        const QString text = QString::fromLatin1(name);
        return upperCase ? text.toUpper() : text;
    };
    const QString cell = unit + tag("<td>") + QStringLiteral("text") + tag("</td>");
    return QStringList{tag("<table>"), tag("<tr>"), cell, cell, tag("</tr>"), tag("</table>")}.join(QStringLiteral("\r\n"));
}
