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

    // The package root, ending in "/", and the page's name there, as found at load.
    QString PageDirectory() const { return pageDirectory; }
    QString PageFileName() const { return pageFileName; }
    // An existing page was read at load; a field or the list changed since.
    bool PageExisted() const { return pageExisted; }
    bool PageChanged() const { return pageChanged; }

    QLineEdit *txtClass() const { return classBox; }
    QLineEdit *txtArchive() const { return archiveBox; }
    QLineEdit *txtWidth() const { return widthBox; }
    QLineEdit *txtHeight() const { return heightBox; }
    QLineEdit *txtName() const { return nameBox; }
    QLineEdit *txtValue() const { return valueBox; }
    QPushButton *cmdAdd() const { return addButton; }
    QPushButton *cmdRemove() const { return removeButton; }
    QListWidget *lstParameters() const { return parameterList; }
    QPushButton *cmdOK() const { return okButton; }
    QPushButton *cmdEdit() const { return editButton; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Add();
    void Remove();
    void OK();
    void EditPage();
    void BuildControls();
    void Load(frmPad *document);
    bool ValidClassName();
    // Writes the page; a page of the user's own (no applet in it) only after asking. False
    // when the user keeps it.
    bool WritePage();
    // Whether a typed character is one that box takes.
    bool Accepts(QObject *box, QChar typed) const;

    QLineEdit *classBox;
    QLineEdit *archiveBox;
    QLineEdit *widthBox;
    QLineEdit *heightBox;
    QLineEdit *nameBox;
    QLineEdit *valueBox;
    QPushButton *addButton;
    QPushButton *removeButton;
    QListWidget *parameterList;
    QPushButton *okButton;
    QPushButton *editButton;
    QPushButton *cancelButton;
    QString pageDirectory;
    QString pageFileName;
    bool pageExisted = false;
    bool pageChanged = false;
    bool pageHasApplet = false;
};
