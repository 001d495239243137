#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class frmPad;

// View Applet: the applet page's class, archive, size and parameters, read back from the
// page in the package root when there is one. OK writes the page when needed and opens it in
// the web browser; Edit HTML File opens it as a document.
class frmViewApplet : public QDialog {
    Q_OBJECT
public:
    // Loads the page of document's applet.
    explicit frmViewApplet(frmPad *document, QWidget *parent = nullptr);

    // Shows the dialog modally for document's applet, once it has compiled.
    static void Show(frmPad *document);

    void Add();
    void Remove();
    void OK();
    void EditPage();

    QString PageDirectory;
    QString PageFileName;
    bool PageExisted = false;
    bool PageChanged = false;

    QLineEdit *txtClass;
    QLineEdit *txtArchive;
    QLineEdit *txtWidth;
    QLineEdit *txtHeight;
    QLineEdit *txtName;
    QLineEdit *txtValue;
    QPushButton *cmdAdd;
    QPushButton *cmdRemove;
    QListWidget *lstParameters;
    QPushButton *cmdOK;
    QPushButton *cmdEdit;
    QPushButton *cmdCancel;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    void Load(frmPad *document);
    bool ValidClassName();
    // Writes the page; a page of the user's own (no applet in it) only after asking. False
    // when the user keeps it.
    bool WritePage();
    // Whether a typed character is one that box takes.
    bool Accepts(QObject *box, QChar typed) const;

    bool pageHasApplet = false;
};
