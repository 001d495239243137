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

    QLineEdit *txtCN() const { return className; }
    QLineEdit *txtArgs() const { return arguments; }
    QPushButton *cmdRun() const { return runButton; }
    QPushButton *cmdClose() const { return closeButton; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Run();
    void StartCP();

    QLabel *classNameLabel;
    QLineEdit *className;
    QLabel *argumentsLabel;
    QLineEdit *arguments;
    QPushButton *runButton;
    QPushButton *promptButton;
    QPushButton *closeButton;
    QPointer<frmPad> document;
    ProcessRunner runner;
    QString packageRoot;
    QString classPath; // the one the compile had, entries joined by ":"
    QString lastScript;
};
