#include "editor/PadStatusBar.h"

#include "widgets/DroppedFiles.h"
#include "widgets/ImageList.h"
#include "platform/KeyboardLocks.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>

#include <algorithm>

namespace {

struct PanelLook {
    const char *text;
    const char *tooltip;
    const char *picture;
};

constexpr PanelLook Looks[] = {
    {"Ln 1 : Col 1", "Double-click for Go To Line dialog", ""},
    {"CAPS", "", ""},
    {"NUM", "", ""},
    {"", "Text Environment", "page"},
    {"", "Java Environment", "java"},
    {"", "Web Environment", "globe"},
    {"", "", ""},
    {"", "No Preview Pane", "page"},
    {"", "Horizontal Preview Pane", "pphorz"},
    {"", "Vertical Preview Pane", "ppvert"},
};

constexpr int PictureSize = 16;

} // namespace

PadStatusBar::PadStatusBar(QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    setAcceptDrops(true);
    int number = 1;
    for (const PanelLook &look : Looks) {
        auto *panel = new QLabel(QString::fromLatin1(look.text), this);
        panel->setObjectName(QStringLiteral("Panel%1").arg(number));
        panel->setToolTip(QString::fromLatin1(look.tooltip));
        panel->setAccessibleName(look.tooltip[0] != '\0' ? panel->toolTip() : panel->text());
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setAlignment(Qt::AlignCenter);
        panel->setMargin(1);
        if (look.picture[0] != '\0')
            panel->setPixmap(ListImagePicture(QString::fromLatin1(look.picture)).pixmap(PictureSize, PictureSize));
        panel->installEventFilter(this);
        panels.append(panel);
        if (number == static_cast<int>(StatusPanel::Spacer))
            addPermanentWidget(panel, 1);
        else
            addPermanentWidget(panel);
        ++number;
    }
    QLabel *lineColumn = Panel(StatusPanel::LineColumn);
    lineColumn->setMinimumWidth(lineColumn->fontMetrics().horizontalAdvance(QStringLiteral("Ln 00000 : Col 0000")));
    Panel(StatusPanel::Spacer)->setFrameShape(QFrame::NoFrame);
    RefreshLocks();
}

void PadStatusBar::SetLineColumn(const QString &text)
{
    QLabel *panel = Panel(StatusPanel::LineColumn);
    panel->setText(text);
    // A screen reader reads the position itself, not the panel's tooltip.
    panel->setAccessibleName(text);
}

void PadStatusBar::SetBevel(StatusPanel panel, PanelBevel bevel)
{
    Panel(panel)->setFrameShadow(bevel == PanelBevel::Inset ? QFrame::Sunken : QFrame::Raised);
}

PanelBevel PadStatusBar::Bevel(StatusPanel panel) const
{
    return Panel(panel)->frameShadow() == QFrame::Sunken ? PanelBevel::Inset : PanelBevel::Raised;
}

void PadStatusBar::RefreshLocks()
{
    const std::optional<KeyboardLocks> locks = modAPI::KeyboardLockState();
    Panel(StatusPanel::CapsLock)->setEnabled(locks && locks->capsLock);
    Panel(StatusPanel::NumLock)->setEnabled(locks && locks->numLock);
}

bool PadStatusBar::eventFilter(QObject *watched, QEvent *event)
{
    // Compared as objects: a panel being destroyed is no longer a QLabel.
    const auto found = std::find(panels.cbegin(), panels.cend(), watched);
    const auto panel = static_cast<StatusPanel>(found - panels.cbegin() + 1);
    const bool ours = found != panels.cend();
    if (ours && event->type() == QEvent::MouseButtonPress)
        Q_EMIT PanelClicked(panel);
    else if (ours && event->type() == QEvent::MouseButtonDblClick)
        Q_EMIT PanelDoubleClicked(panel);
    return QStatusBar::eventFilter(watched, event);
}

void PadStatusBar::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void PadStatusBar::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    Q_EMIT FilesDropped(DroppedFiles(event->mimeData()));
}
