#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmPad;

// The window's two modes: Find shows only what finds, Replace adds the replacement row.
enum class FindMode { Find = 0, Replace = 1 };

// The program's modeless Find window, owned by the main window, in its Find and Replace
// modes. Closing it keeps its texts and options in the find engine.
class frmFind : public QDialog {
    Q_OBJECT
public:
    // Shows the window in StartMode, loading it first when it is not open (with the text
    // selected in document to find), with the focus in txtFind.
    static frmFind *Start(frmPad &document, FindMode StartMode);
    // The open window, or nullptr.
    static frmFind *Instance();

    FindMode Mode() const { return mode; }
    void SetMode(FindMode value);

    QLabel *lblFind() const { return findLabel; }
    QLineEdit *txtFind() const { return findBox; }
    QPushButton *cmdFindNext() const { return findNextButton; }
    QWidget *picReplace() const { return replaceRow; }
    QLineEdit *txtReplace() const { return replaceBox; }
    QPushButton *cmdReplace() const { return replaceButton; }
    QWidget *picOther() const { return otherRow; }
    QCheckBox *chkMatchCase() const { return matchCaseBox; }
    QCheckBox *chkWholeWord() const { return wholeWordBox; }
    QPushButton *cmdChangeMode() const { return changeModeButton; }

    void done(int result) override;

private:
    explicit frmFind(QWidget *owner);
    void Load(const frmPad &document);
    void FindTextChanged();

    QLabel *findLabel;
    QLineEdit *findBox;
    QPushButton *findNextButton;
    QWidget *replaceRow;
    QLineEdit *replaceBox;
    QPushButton *replaceButton;
    QWidget *otherRow;
    QCheckBox *matchCaseBox;
    QCheckBox *wholeWordBox;
    QPushButton *changeModeButton;
    FindMode mode = FindMode::Find;
};
