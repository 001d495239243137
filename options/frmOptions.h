#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QTreeWidget;

// The Options dialog: the preferences of the settings store on five tabs. Apply writes them
// in one change of the store and has every open document take them up; Cancel writes nothing.
class frmOptions : public QDialog {
    Q_OBJECT
public:
    // Loaded from the settings store.
    explicit frmOptions(QWidget *owner = nullptr);

    // Tools > Options: the dialog, modal and centred on the screen, over owner.
    static void Open(QWidget *owner);

    // Writes the settings, then calls UpdateSettings on every open document.
    void Apply();

    QTabWidget *TabStrip() const { return tabs; }
    QWidget *picPanel(int index) const { return panels.at(index); }
    QPushButton *cmdOK() const { return okButton; }
    QPushButton *cmdCancel() const { return cancelButton; }
    QPushButton *cmdApply() const { return applyButton; }

    // Same Line, Next Line.
    QRadioButton *optBraceFormat(int index) const { return braceOptions.at(index); }
    // Tabs, Spaces.
    QRadioButton *optIndent(int index) const { return indentOptions.at(index); }
    QSlider *sldSpaces() const { return spacesSlider; }
    QLabel *lblSpaces() const { return spacesLabel; }
    // Uppercase, Lowercase.
    QRadioButton *optHTMLCase(int index) const { return caseOptions.at(index); }
    QPlainTextEdit *txtJavaSample() const { return javaSample; }
    QPlainTextEdit *txtHTMLSample() const { return htmlSample; }

    QTreeWidget *lvwDefaultDir() const { return directoryList; }
    QPushButton *cmdModify() const { return modifyButton; }

    // Java, JSP/Servlets.
    QPushButton *cmdMoreInfo(int index) const { return moreInfoButtons.at(index); }
    QCheckBox *chkServlet() const { return servletBox; }

    // None, Horizontal, Vertical.
    QRadioButton *optPreviewPane(int index) const { return previewOptions.at(index); }
    // The drawings' five pictures: a page; a page and a globe; a page and a globe.
    QLabel *imgPreview(int index) const { return previewPictures.at(index); }
    QCheckBox *chkAltBase() const { return altBaseBox; }
    QLineEdit *txtRefreshDelay() const { return refreshDelayBox; }
    QComboBox *cboDefaultExt() const { return extensionBox; }

    QComboBox *cboReset() const { return resetList; }
    QPushButton *cmdReset() const { return resetButton; }
    QLabel *lblResetDesc() const { return resetDescription; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *BuildFormatting();
    QWidget *BuildDefaultDirectories();
    QWidget *BuildJava();
    QWidget *BuildWeb();
    QWidget *BuildReset();
    void Connect();
    void Load();

    QString IndentUnit() const;
    void IndentChosen();
    void RebuildJavaSample();
    void RebuildHTMLSample();
    void Changed();
    void Modify();
    void MoreInfo(int index);
    void Reset();

    QTabWidget *tabs;
    QList<QWidget *> panels;
    QPushButton *okButton;
    QPushButton *cancelButton;
    QPushButton *applyButton;

    QList<QRadioButton *> braceOptions;
    QList<QRadioButton *> indentOptions;
    QSlider *spacesSlider;
    QLabel *spacesLabel;
    QList<QRadioButton *> caseOptions;
    QPlainTextEdit *javaSample;
    QPlainTextEdit *htmlSample;

    QTreeWidget *directoryList;
    QPushButton *modifyButton;

    QList<QPushButton *> moreInfoButtons;
    QCheckBox *servletBox;

    QList<QRadioButton *> previewOptions;
    QList<QLabel *> previewPictures;
    QCheckBox *altBaseBox;
    QLineEdit *refreshDelayBox;
    QComboBox *extensionBox;

    QComboBox *resetList;
    QPushButton *resetButton;
    QLabel *resetDescription;
};
