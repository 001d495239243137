#pragma once

#include "javatools/DialogPrompts.h"

#include <QDialog>
#include <QString>

#include <memory>

class DOSOutputs;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class frmPad;

// What follows a successful compile.
enum class RunType { Compile = 0, RunApplication = 1, ViewApplet = 2 };

// The Debug Window: compiles a Java document with javac and shows what the
// compiler wrote. Start is also the first step of Run Application and View Applet, which
// go on only after a successful compile.
class frmCompile : public QDialog {
    Q_OBJECT
public:
    explicit frmCompile(QWidget *parent = nullptr);
    ~frmCompile() override;

    // Compiles document, then for RunApplication opens Run Application, for ViewApplet the
    // View Applet dialog. Does nothing while another Start is still working. Returns when
    // every window it opened has closed.
    static void Start(frmPad &document, RunType type);
    // A Start is still working.
    static bool Busy();

    // Output past this many characters is dropped, so a runaway child can exhaust neither
    // memory nor the text area. javac stops after 100 errors, far below it.
    static constexpr qsizetype OutputLimit = 1024 * 1024;

    // Appends a piece of output, its line ends made CR LF, up to the window's limit.
    void AppendOutput(const QString &piece);
    // The shown text, lines ending in CR LF.
    QString OutputText() const;

    QPlainTextEdit *txtOutput() const { return output; }
    QPushButton *cmdClose() const { return closeButton; }
    // The folder the compiler runs in and its command line, as the command ran.
    QLineEdit *txtCommand() const { return command; }

public slots:
    // Closing while the compiler runs ends it.
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Compile(frmPad *document, RunType type);
    void JumpToDiagnostic(const QString &line);
    void ShowCommand();
    void Flush();

    QPlainTextEdit *output;
    QPushButton *closeButton;
    QLineEdit *command;
    DialogPrompts prompts;
    std::unique_ptr<DOSOutputs> objDOS;
    QTimer *showTimer;
    QTimer *flushTimer;
    QString packageRoot;
    QString pending; // read, not yet in the text area
    qsizetype shown = 0;
    bool pendingReturn = false; // a CR that may be the first half of a CR LF
    bool cut = false;
    bool abandoned = false;
};
