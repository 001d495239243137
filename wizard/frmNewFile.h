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

    QTabWidget *TabStrip() const { return tabs; }
    // Java, Web Page, TLD, JAR Manifest.
    QWidget *picPanel(int index) const { return panels.at(index); }
    QPushButton *cmdOK() const { return okButton; }
    QPushButton *cmdCancel() const { return cancelButton; }

    QLineEdit *txtClass() const { return classBox; }
    QLineEdit *txtPackage() const { return packageBox; }
    // 0 typed (Application), 1 locked (the other kinds).
    QLineEdit *txtSuperclass(int index) const { return superclassBoxes.at(index); }
    QRadioButton *optApplication() const { return applicationOption; }
    QRadioButton *optApplet() const { return appletOption; }
    QRadioButton *optServlet() const { return servletOption; }
    QRadioButton *optJSPTag() const { return tagOption; }
    // 0 for Application, 1 locked for the other kinds.
    QCheckBox *chkPublic(int index) const { return publicBoxes.at(index); }
    QGroupBox *fraMethods() const { return methodsFrame; }

    QLineEdit *txtTitle() const { return titleBox; }
    // Background, Text, Hyperlink, Visited Link, Active Link.
    QLineEdit *txtColor(int index) const { return colorBoxes.at(index); }
    QToolButton *cmdColor(int index) const { return colorButtons.at(index); }

    QLineEdit *txtShortname() const { return shortNameBox; }
    QLineEdit *txtNumTags() const { return tagCountBox; }

    QLineEdit *txtMainClass() const { return mainClassBox; }

private:
    // The tabs by the numbers the "LastNew" setting keeps.
    enum class Tab { Java = 1, WebPage = 2, TagLibrary = 3, Manifest = 4 };

    QWidget *BuildJavaPanel();
    QWidget *BuildWebPagePanel();
    QWidget *BuildTagLibraryPanel();
    QWidget *BuildManifestPanel();
    void Load();

    ClassKind Kind() const;
    void SelectKind(ClassKind kind);
    // Shows the Java panel's controls of the kind.
    void LayOutKind(ClassKind kind);
    void SelectTab(Tab tab);

    void OK();
    bool Validate(Tab tab);
    GeneratedDocument Generate(Tab tab);
    void Finish(const GeneratedDocument &generated, Tab tab);
    void NewTextDocument();
    void ChooseColor(int index);

    QTabWidget *tabs;
    QList<QWidget *> panels;
    QPushButton *okButton;
    QPushButton *textButton;
    QPushButton *cancelButton;

    QLineEdit *classBox;
    QLineEdit *packageBox;
    QList<QLineEdit *> superclassBoxes;
    QLineEdit *interfaceBox;
    QLabel *superclassLabel;
    QRadioButton *applicationOption;
    QRadioButton *appletOption;
    QRadioButton *servletOption;
    QRadioButton *tagOption;
    QList<QCheckBox *> publicBoxes;
    QCheckBox *abstractBox;
    QCheckBox *finalBox;
    QGroupBox *methodsFrame;
    QCheckBox *constructorBox;
    QCheckBox *mainBox;

    QLineEdit *titleBox;
    QLineEdit *backgroundBox;
    QList<QLineEdit *> colorBoxes;
    QList<QToolButton *> colorButtons;

    QLineEdit *shortNameBox;
    QLineEdit *uriBox;
    QLineEdit *infoBox;
    QLineEdit *tagCountBox;

    QLineEdit *mainClassBox;
};
