#pragma once

#include "document/DocumentModes.h"

#include <QList>
#include <QStatusBar>

class QLabel;

// The panels, numbered from 1 as the user sees them.
enum class StatusPanel {
    LineColumn = 1,
    CapsLock,
    NumLock,
    TextEnvironment,
    JavaEnvironment,
    WebEnvironment,
    Spacer,
    NoPreview,
    HorizontalPreview,
    VerticalPreview,
};

// How a panel is drawn: inset for the chosen environment and preview layout, raised otherwise.
enum class PanelBevel { Inset = 1, Raised = 2 };

inline StatusPanel EnvironmentPanel(DocumentEnvironment environment)
{
    return static_cast<StatusPanel>(static_cast<int>(StatusPanel::TextEnvironment) + static_cast<int>(environment));
}

inline StatusPanel PreviewPanel(PreviewLayout layout)
{
    return static_cast<StatusPanel>(static_cast<int>(StatusPanel::NoPreview) + static_cast<int>(layout));
}

// A document's status bar: ten panels. The environment and preview panels act as buttons, the
// chosen one drawn inset.
class PadStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit PadStatusBar(QWidget *parent = nullptr);

    QLabel *Panel(StatusPanel panel) const { return panels.value(static_cast<int>(panel) - 1); }
    void SetLineColumn(const QString &text);
    void SetBevel(StatusPanel panel, PanelBevel bevel);
    PanelBevel Bevel(StatusPanel panel) const;
    // Shows the caps- and num-lock state; greyed where the platform does not report it.
    void RefreshLocks();

Q_SIGNALS:
    void PanelClicked(StatusPanel panel);
    void PanelDoubleClicked(StatusPanel panel);
    // Files were dropped on the status bar, to be opened in this order.
    void FilesDropped(const QStringList &paths);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QList<QLabel *> panels;
};
