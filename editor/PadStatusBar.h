#pragma once

#include <QList>
#include <QStatusBar>

class QLabel;

// A document's status bar: ten panels, numbered from 1 as the user sees them. Panels 4 to 6
// and 8 to 10 act as buttons, the chosen one drawn inset.
class PadStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit PadStatusBar(QWidget *parent = nullptr);

    QLabel *Panel(int number) const { return panels.at(number - 1); }
    void SetLineColumn(const QString &text);
    // bevel 1 is inset, 2 raised.
    void SetBevel(int number, int bevel);
    int Bevel(int number) const;
    // Shows the caps- and num-lock state; greyed where the platform does not report it.
    void RefreshLocks();

Q_SIGNALS:
    void PanelClicked(int number);
    void PanelDoubleClicked(int number);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QList<QLabel *> panels;
};
