#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmPad;

// The window's two modes: Find shows only what finds, Replace adds the replacement row.
enum class FindMode { Find = 0, Replace = 1 };

// The program's modeless Find window, owned by the main window, in its Find (0) and
// Replace (1) modes. Closing it keeps its texts and options in the find engine.
class frmFind : public QDialog {
    Q_OBJECT
public:
    // Shows the window in StartMode, loading it first when it is not open (with the text
    // selected in document to find), with the focus in txtFind.
    static frmFind *Start(frmPad &document, FindMode StartMode);
    // The open window, or nullptr.
    static frmFind *Instance();

    int Mode() const { return mode; }
    void SetMode(int value);

    QLabel *lblFind;
    QLineEdit *txtFind;
    QPushButton *cmdFindNext;
    QWidget *picReplace;
    QLabel *lblReplace;
    QLineEdit *txtReplace;
    QPushButton *cmdReplace;
    QWidget *picOther;
    QCheckBox *chkMatchCase;
    QCheckBox *chkWholeWord;
    QPushButton *cmdCancel;
    QPushButton *cmdChangeMode;

    void done(int result) override;

private:
    explicit frmFind(QWidget *owner);
    void Load(const frmPad &document);
    void FindTextChanged();

    int mode = 0;
};
