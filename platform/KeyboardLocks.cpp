#include "platform/KeyboardLocks.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace modAPI {

namespace {

std::optional<bool> Indicator(Display *display, Atom atom)
{
    Bool on = False;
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
    // Asked at every lock key and focus change, so the names are looked up once.
    static const Atom capsName = XInternAtom(x11->display(), "Caps Lock", False);
    static const Atom numName = XInternAtom(x11->display(), "Num Lock", False);
    const std::optional<bool> caps = Indicator(x11->display(), capsName);
    const std::optional<bool> num = Indicator(x11->display(), numName);
    if (!caps || !num)
        return std::nullopt;
    return KeyboardLocks{*caps, *num};
}

} // namespace modAPI
