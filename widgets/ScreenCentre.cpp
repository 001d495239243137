#include "widgets/ScreenCentre.h"

#include "widgets/WhenFramed.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

QPoint ScreenCentre()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().center() : QPoint();
}

} // namespace

void CentreOnScreen(QWidget *window)
{
    window->move(ScreenCentre() - window->rect().center());
    WhenFramed(window,
               [window] { window->move(ScreenCentre() - QRect(QPoint(), window->frameGeometry().size()).center()); });
}
