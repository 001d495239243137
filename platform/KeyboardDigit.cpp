#include "platform/KeyboardDigit.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace modAPI {

namespace {

// The key's symbol at its first shift level in the layout group of the event (X11 only).
std::optional<int> UnshiftedDigit(const QKeyEvent &event)
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->display() == nullptr || event.nativeScanCode() == 0)
        return std::nullopt;
    const unsigned int group = (event.nativeModifiers() >> 13) & 3;
    const KeySym symbol = XkbKeycodeToKeysym(x11->display(), KeyCode(event.nativeScanCode()), int(group), 0);
    if (symbol >= XK_0 && symbol <= XK_9)
        return int(symbol - XK_0);
    return std::nullopt;
}

} // namespace

std::optional<int> MainKeyboardDigit(const QKeyEvent &event)
{
    if (event.modifiers() & Qt::KeypadModifier)
        return std::nullopt;
    if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9)
        return event.key() - Qt::Key_0;
    return UnshiftedDigit(event);
}

} // namespace modAPI
