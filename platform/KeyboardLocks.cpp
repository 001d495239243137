#include "platform/KeyboardLocks.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace modAPI {

namespace {

std::optional<bool> Indicator(Display *display, const char *name)
{
    Bool on = False;
    const Atom atom = XInternAtom(display, name, False);
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return std::nullopt;
    return on == True;
}

} // namespace

std::optional<KeyboardLocks> KeyboardLockState()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->display() == nullptr)
        return std::nullopt;
    const std::optional<bool> caps = Indicator(x11->display(), "Caps Lock");
    const std::optional<bool> num = Indicator(x11->display(), "Num Lock");
    if (!caps || !num)
        return std::nullopt;
    return KeyboardLocks{*caps, *num};
}

} // namespace modAPI
