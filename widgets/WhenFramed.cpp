#include "widgets/WhenFramed.h"

#include <QEvent>
#include <QWidget>

namespace {

// Waits for the first frame around its window, runs what waited for it, and goes.
class FrameWait : public QObject {
public:
    FrameWait(QWidget *window, std::function<void()> framed)
        : QObject(window), window(window), framed(std::move(framed))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A frame known when the window shows, or one that a window manager adds later.
        const QEvent::Type type = event->type();
        if (watched == window && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)
            && window->isVisible() && window->frameGeometry().size() != window->size()) {
            window->removeEventFilter(this);
            framed();
            deleteLater();
        }
        return false;
    }

private:
    QWidget *window;
    std::function<void()> framed;
};

} // namespace

void WhenFramed(QWidget *window, std::function<void()> framed)
{
    new FrameWait(window, std::move(framed));
}
