#include "javatools/frmRunApp.h"

#include "document/EditBuffer.h"
#include "editor/frmPad.h"
#include "javatools/ClassPath.h"
#include "javatools/DOSOutputs.h"
#include "javatools/DialogPrompts.h"
#include "javatools/RunScript.h"
#include "javatools/StartCommandPrompt.h"
#include "document/modJava.h"
#include "platform/modAPI.h"
#include "widgets/ScreenCentre.h"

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
      classNameLabel(new QLabel(QStringLiteral("Full Class Name (including package)"), this)),
      className(new QLineEdit(this)), argumentsLabel(new QLabel(QStringLiteral("Command Line Arguments"), this)),
      arguments(new QLineEdit(this)), runButton(new QPushButton(QStringLiteral("&Run"), this)),
      promptButton(new QPushButton(QStringLiteral("&Start Command Prompt"), this)),
      closeButton(new QPushButton(QStringLiteral("&Close"), this)), document(document), runner(runner)
{
    setWindowTitle(QStringLiteral("Run Application"));
    classNameLabel->setObjectName(QStringLiteral("Label1"));
    argumentsLabel->setObjectName(QStringLiteral("Label2"));
    className->setObjectName(QStringLiteral("txtCN"));
    arguments->setObjectName(QStringLiteral("txtArgs"));
    runButton->setObjectName(QStringLiteral("cmdRun"));
    promptButton->setObjectName(QStringLiteral("cmdStartCP"));
    closeButton->setObjectName(QStringLiteral("cmdClose"));
    classNameLabel->setBuddy(className);
    argumentsLabel->setBuddy(arguments);
    className->setAccessibleName(classNameLabel->text());
    arguments->setAccessibleName(argumentsLabel->text());
    runButton->setDefault(true);
    className->installEventFilter(this);

    auto *layout = new QGridLayout(this);
    layout->addWidget(classNameLabel, 0, 0);
    layout->addWidget(className, 1, 0);
    layout->addWidget(argumentsLabel, 2, 0);
    layout->addWidget(arguments, 3, 0);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(runButton);
    buttons->addWidget(promptButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons, 4, 0);
    className->setMinimumWidth(360);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Centred on the screen, not on the window that opens it.
    layout->activate();
    CentreOnScreen(this);

    connect(runButton, &QPushButton::clicked, this, &frmRunApp::Run);
    connect(promptButton, &QPushButton::clicked, this, &frmRunApp::StartCP);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    if (document) {
        const QString source = document->Buffer().Text();
        className->setText(QualifiedClassName(source));
        packageRoot = FindPackageRoot(className->text(), document->Caption());
        classPath = JoinedClassPath(BuildClassPath(ProgramClassPathSources(packageRoot, document->Caption(), source)));
    }
    className->setCursorPosition(className->text().size());
    modAPI::ChangeWorkingFolder(packageRoot);
}

bool frmRunApp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == className && event->type() == QEvent::KeyPress) {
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
    const QString name = className->text();
    const QString script
        = WriteRunScript(modAPI::PerUserTempFolder(true), RunScriptText(name, classPath, arguments->text()));
    if (script.isEmpty()) {
        const auto answer = QMessageBox::question(
            this, QStringLiteral("Korvel"),
            QStringLiteral("Korvel encountered errors when writing the batch file to execute [") + name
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
