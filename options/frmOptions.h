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

    QTabWidget *TabStrip;
    QList<QWidget *> picPanel;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    QPushButton *cmdApply;

    QList<QRadioButton *> optBraceFormat;
    QList<QRadioButton *> optIndent;
    QSlider *sldSpaces;
    QLabel *lblSpaces;
    QList<QRadioButton *> optHTMLCase;
    QPlainTextEdit *txtJavaSample;
    QPlainTextEdit *txtHTMLSample;

    QTreeWidget *lvwDefaultDir;
    QPushButton *cmdModify;

    QList<QPushButton *> cmdMoreInfo;
    QCheckBox *chkServlet;

    QList<QRadioButton *> optPreviewPane;
    QList<QLabel *> imgPreview;
    QCheckBox *chkAltBase;
    QLineEdit *txtRefreshDelay;
    QComboBox *cboDefaultExt;

    QComboBox *cboReset;
    QPushButton *cmdReset;
    QLabel *lblResetDesc;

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
};
