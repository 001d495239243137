#include "javatools/frmRunApp.h"

#include "document/EditBuffer.h"
#include "editor/frmPad.h"
#include "javatools/DOSOutputs.h"
#include "javatools/DialogPrompts.h"
#include "javatools/RunScript.h"
#include "javatools/StartCommandPrompt.h"
#include "document/modJava.h"
#include "platform/modAPI.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Typed characters a class name may take; a name read from the source may hold others.
bool IsClassNameCharacter(QChar character)
{
    return (character >= u'0' && character <= u'9') || (character >= u'a' && character <= u'z')
           || (character >= u'A' && character <= u'Z') || character == u'.';
}

} // namespace

frmRunApp::frmRunApp(frmPad *document, QWidget *parent, const ProcessRunner &runner)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Label1(new QLabel(QStringLiteral("Full Class Name (including package)"), this)), txtCN(new QLineEdit(this)),
      Label2(new QLabel(QStringLiteral("Command Line Arguments"), this)), txtArgs(new QLineEdit(this)),
      cmdRun(new QPushButton(QStringLiteral("&Run"), this)),
      cmdStartCP(new QPushButton(QStringLiteral("&Start Command Prompt"), this)),
      cmdClose(new QPushButton(QStringLiteral("&Close"), this)), document(document), runner(runner)
{
    setWindowTitle(QStringLiteral("Run Application"));
    txtCN->setObjectName(QStringLiteral("txtCN"));
    txtArgs->setObjectName(QStringLiteral("txtArgs"));
    cmdRun->setObjectName(QStringLiteral("cmdRun"));
    cmdStartCP->setObjectName(QStringLiteral("cmdStartCP"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    Label1->setBuddy(txtCN);
    Label2->setBuddy(txtArgs);
    txtCN->setAccessibleName(Label1->text());
    txtArgs->setAccessibleName(Label2->text());
    cmdRun->setDefault(true);
    txtCN->installEventFilter(this);

    auto *layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(txtCN, 1, 0);
    layout->addWidget(Label2, 2, 0);
    layout->addWidget(txtArgs, 3, 0);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdRun);
    buttons->addWidget(cmdStartCP);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons, 4, 0);
    txtCN->setMinimumWidth(360);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdRun, &QPushButton::clicked, this, &frmRunApp::Run);
    connect(cmdStartCP, &QPushButton::clicked, this, &frmRunApp::StartCP);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    if (document) {
        txtCN->setText(QualifiedClassName(document->Buffer().Text()));
        packageRoot = FindPackageRoot(txtCN->text(), document->Caption());
    }
    txtCN->setCursorPosition(txtCN->text().size());
    modAPI::ChangeWorkingFolder(packageRoot);
}

bool frmRunApp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtCN && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        // Control keys (Backspace, arrows, shortcuts) carry no printable text.
        if (!typed.isEmpty() && typed.at(0).isPrint() && !IsClassNameCharacter(typed.at(0)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmRunApp::Run()
{
    DialogPrompts prompts(this);
    DOSOutputs probe(&prompts);
    if (probe.ExecuteCommand(QStringLiteral("java -version"), true) == QStringLiteral("ERROR"))
        return;
    const QString className = txtCN->text();
    const QString script = WriteRunScript(modAPI::PerUserTempFolder(true), RunScriptText(className, txtArgs->text()));
    if (script.isEmpty()) {
        const auto answer = QMessageBox::question(
            this, QStringLiteral("Korvel"),
            QStringLiteral("Korvel encountered errors when writing the batch file to execute [") + className
                + QStringLiteral("].\nLaunch a command window instead?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes)
            StartCP();
        return;
    }
    lastScript = script;
    StartTerminal({QStringLiteral("-e"), QStringLiteral("sh"), script}, packageRoot, runner);
}

void frmRunApp::StartCP()
{
    StartCommandPrompt(CommandPromptFolder(document), runner);
}
