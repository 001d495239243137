#include "color/ColourPick.h"

#include "color/ColourTable.h"

namespace {

QString Confirmed;

} // namespace

ColourPick::ColourPick(const QString &initColor) : colour(initColor)
{
}

std::optional<QString> ColourPick::Opening()
{
    if (!colour.isEmpty()) {
        if (const std::optional<QString> hex = ResolveColour(colour)) {
            colour.clear();
            return hex;
        }
    }
    return ResolveColour(Confirmed);
}

void ColourPick::Confirm(const QString &hex)
{
    Confirmed = hex;
    colour = hex;
}
