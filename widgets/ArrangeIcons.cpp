#include "widgets/ArrangeIcons.h"

#include <QMdiArea>
#include <QMdiSubWindow>

void ArrangeIcons(QMdiArea &workspace)
{
    int left = 0;
    for (QMdiSubWindow *window : workspace.subWindowList()) {
        if (!window->isMinimized())
            continue;
        window->move(left, workspace.viewport()->height() - window->height());
        left += window->width();
    }
}
