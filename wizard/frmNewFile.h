#pragma once

#include "wizard/GeneratedDocument.h"
#include "wizard/JavaClassGenerator.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

// The New File dialog: an empty text document, or one pre-filled with a Java class, a web
// page, a tag library descriptor or a JAR manifest. Each opening starts afresh and then
// selects the tab and class kind that were used last.
class frmNewFile : public QDialog {
    Q_OBJECT
public:
    explicit frmNewFile(QWidget *parent = nullptr);

    // Opens the dialog modally and returns when it has closed.
    static void ShowNewFile(QWidget *parent);

    QTabWidget *TabStrip;
    QList<QWidget *> picPanel;
    QPushButton *cmdOK;
    QPushButton *cmdText;
    QPushButton *cmdCancel;

    QLineEdit *txtClass;
    QLineEdit *txtPackage;
    QList<QLineEdit *> txtSuperclass; // 0 typed (Application), 1 locked (the other kinds)
    QLineEdit *txtInterface;
    QRadioButton *optApplication;
    QRadioButton *optApplet;
    QRadioButton *optServlet;
    QRadioButton *optJSPTag;
    QList<QCheckBox *> chkPublic; // 0 for Application, 1 locked for the other kinds
    QCheckBox *chkAbstract;
    QCheckBox *chkFinal;
    QGroupBox *fraMethods;
    QCheckBox *chkConstructor;
    QCheckBox *chkMain;

    QLineEdit *txtTitle;
    QLineEdit *txtBackground;
    QList<QLineEdit *> txtColor;
    QList<QToolButton *> cmdColor;

    QLineEdit *txtShortname;
    QLineEdit *txtURI;
    QLineEdit *txtInfo;
    QLineEdit *txtNumTags;

    QLineEdit *txtMainClass;

private:
    QWidget *BuildJavaPanel();
    QWidget *BuildWebPagePanel();
    QWidget *BuildTagLibraryPanel();
    QWidget *BuildManifestPanel();
    void Load();

    ClassKind Kind() const;
    void SelectKind(ClassKind kind);
    // Shows the Java panel's controls of the kind.
    void LayOutKind(ClassKind kind);
    void SelectTab(int number);

    void OK();
    bool Validate(int tab);
    GeneratedDocument Generate(int tab);
    void Finish(const GeneratedDocument &generated, int tab);
    void NewTextDocument();
    void ChooseColor(int index);

    QLabel *lblSuperclass;
};
