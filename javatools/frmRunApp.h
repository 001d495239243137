#pragma once

#include "platform/ProcessRunner.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;
class frmPad;

// Run Application: runs the compiled class of a document in a terminal through a run
// script, with the arguments the user types. Stays open after Run, so the class can run
// again.
class frmRunApp : public QDialog {
    Q_OBJECT
public:
    frmRunApp(frmPad *document, QWidget *parent = nullptr, const ProcessRunner &runner = ProcessRunner());

    // The path of the script the last Run started; "" before.
    QString LastScript() const { return lastScript; }

    QLabel *Label1;
    QLineEdit *txtCN;
    QLabel *Label2;
    QLineEdit *txtArgs;
    QPushButton *cmdRun;
    QPushButton *cmdStartCP;
    QPushButton *cmdClose;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Run();
    void StartCP();

    QPointer<frmPad> document;
    ProcessRunner runner;
    QString packageRoot;
    QString lastScript;
};
