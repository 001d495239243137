#include "widgets/ScreenCentre.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

QPoint ScreenCentre()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().center() : QPoint();
}

// Waits for the first frame around its window, centres the window by it, and goes.
class FrameCentring : public QObject {
public:
    explicit FrameCentring(QWidget *window) : QObject(window), window(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window && (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            && window->isVisible() && window->frameGeometry().size() != window->size()) {
            window->removeEventFilter(this);
            window->move(ScreenCentre() - QRect(QPoint(), window->frameGeometry().size()).center());
            deleteLater();
        }
        return false;
    }

private:
    QWidget *window;
};

} // namespace

void CentreOnScreen(QWidget *window)
{
    window->move(ScreenCentre() - window->rect().center());
    new FrameCentring(window);
}
