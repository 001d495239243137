#pragma once

#include <QDialog>
#include <QList>

class ColourPick;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;

// The Spectrum colour picker: red, green and blue by scroll bars or decimal boxes, the six
// hex digits, or a named colour from its menu.
class frmColor : public QDialog {
    Q_OBJECT
public:
    // Shows the picker modally, opening on initColor (a colour name or six hex digits) or
    // else on the last colour confirmed in this run. Returns the hex text after OK; after
    // Cancel "" when initColor was empty or usable, otherwise initColor unchanged.
    static QString Start(const QString &initColor);

    explicit frmColor(ColourPick &pick, QWidget *parent = nullptr);

    QLabel *picColor() const { return swatch; }
    // Red, green and blue: index 0, 1 and 2.
    QLineEdit *txtRGB(int index) const { return componentBoxes.at(index); }
    QScrollBar *hsbRGB(int index) const { return componentBars.at(index); }
    QLineEdit *txtHex() const { return hexBox; }
    QPushButton *cmdOK() const { return okButton; }
    QPushButton *cmdCancel() const { return cancelButton; }
    QMenu *mnuColors() const { return colorsMenu; }
    // The entry of the colour table's row index.
    QAction *mnuColor(int index) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void BuildMenu();
    // Sets the controls to the colour; skip is the RGB box left as typed, or -1.
    void ShowColour(int red, int green, int blue, int skip);
    void ScrollChanged();
    void RgbChanged(int index);
    void HexChanged();
    void PutHex(const QString &hex);

    QLabel *swatch;
    QList<QLineEdit *> componentBoxes;
    QList<QScrollBar *> componentBars;
    QLineEdit *hexBox;
    QPushButton *okButton;
    QPushButton *cancelButton;
    QMenu *colorsMenu = nullptr;
    ColourPick &pick;
    bool busy = false; // the controls' own change notices while ShowColour sets them
};
