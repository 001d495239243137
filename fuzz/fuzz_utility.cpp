// Any stored text read through the typed setting readers, and any text through the line-end
// and number readers: a setting is read or left at its default, a whole number (the file
// size limit too) lies in its range, a normalised text holds only CR LF breaks and
// normalising it again changes nothing.
#include "FuzzCheck.h"
#include "FuzzSettings.h"
#include "document/DocumentFile.h"
#include "settings/modUtility.h"

#include <cmath>
#include <limits>

namespace {

bool OnlyCrLf(const QString &text)
{
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text[index] == u'\r' && (index + 1 == text.size() || text[index + 1] != u'\n'))
            return false;
        if (text[index] == u'\n' && (index == 0 || text[index - 1] != u'\r'))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    static FuzzSettings settings;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    const QString normal = NormalizeLineEnds(text, false);
    Require(OnlyCrLf(normal), "normalised line ends are all CR LF");
    Require(NormalizeLineEnds(normal, false) == normal, "normalising is idempotent");
    const QString stripped = NormalizeLineEnds(text, true);
    Require(stripped == normal || stripped + QStringLiteral("\r\n") == normal, "stripFinal removes one final CR LF at most");

    const std::optional<double> number = ParseDecimal(text);
    if (number)
        Require(!std::isnan(*number), "a decimal is a number");

    // A value with a line break is stored percent-encoded; the readers see it whole.
    const QString section = QStringLiteral("Fuzz");
    const QString key = QStringLiteral("Value");
    settings.Use(section, key, text);
    const int whole = GetWholeSetting(section, key, 7, -1000, 100000);
    Require(whole == 7 || (whole >= -1000 && whole <= 100000), "a whole setting is its default or in range");
    if (number && std::isfinite(*number) && *number >= -1000 && *number <= 100000)
        Require(whole == static_cast<int>(RoundHalfEven(*number)), "a whole setting in range is the rounded number");
    const std::int16_t small = GetIntSetting(section, key, 3, -5, 5);
    Require(small >= -5 && small <= 5, "a 16-bit setting is its default or in range");
    settings.Use(QStringLiteral("Editor"), QStringLiteral("MaxFileBytes"), text);
    const qint64 limit = LargestDocumentFile();
    Require(limit == 32000 || (limit > 0 && limit <= 64 * 1024 * 1024) || limit == std::numeric_limits<qint64>::max(),
            "the file size limit is its default, in range or none");
    const bool yes = GetBoolSetting(section, key, true);
    const bool no = GetBoolSetting(section, key, false);
    Require(yes == no || (yes && !no), "a boolean setting is read or left at its default");
    return 0;
}
