#include "javatools/StartCommandPrompt.h"

#include "frame/Application.h"
#include "widgets/DeferredFileDialog.h"
#include "settings/SettingsStore.h"
#include "app/frmMain.h"
#include "document/EditBuffer.h"
#include "editor/frmPad.h"
#include "document/modJava.h"
#include "platform/modAPI.h"

#include <QMessageBox>

namespace {

const QString Section = QStringLiteral("Miscellaneous Settings");
const QString Key = QStringLiteral("Command Window Path");

// The program the user picks in the main window's locate dialog; "" when none.
QString LocateProgram()
{
    frmMain *main = Application::Current().MainWindow();
    if (main == nullptr)
        return QString();
    DeferredFileDialog *dialog = main->CommDlgCW();
    const bool chosen = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    const QString program = chosen ? dialog->selectedFiles().constFirst() : QString();
    dialog->selectFile(QString());
    return program;
}

} // namespace

qint64 StartTerminal(const QStringList &arguments, const QString &folder, const ProcessRunner &runner)
{
    const QString stored = SettingsStore::Program().GetSetting(Section, Key, QString());
    for (const QString &program : {stored, QStringLiteral("x-terminal-emulator"), QStringLiteral("xterm")}) {
        const qint64 started = runner.StartDetached(program, arguments, folder).processId;
        if (started == 0)
            continue;
        if (program != stored)
            SettingsStore::Program().SaveSetting(Section, Key, program);
        return started;
    }
    QWidget *owner = Application::Current().MainWindow();
    const auto answer = QMessageBox::question(owner, QStringLiteral("Korvel"),
                                              QStringLiteral("Korvel was unable to locate your command prompt program.\n"
                                                             "Would you like to locate this file yourself?"),
                                              QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return 0;
    const QString program = LocateProgram();
    if (program.isEmpty())
        return 0;
    const ProcessRunner::Detached started = runner.StartDetached(program, arguments, folder);
    if (started.processId == 0) {
        QMessageBox::critical(owner, QStringLiteral("Korvel"),
                              QStringLiteral("Korvel was unable to launch your command prompt program.\nError #")
                                  + QString::number(started.error) + QStringLiteral(" - ") + started.description);
    }
    return started.processId;
}

qint64 StartCommandPrompt(const QString &folder, const ProcessRunner &runner)
{
    QString target = folder;
    if (target.isEmpty()) {
        if (frmMain *main = Application::Current().MainWindow())
            target = main->CommDlg()->directory();
    }
    modAPI::ChangeWorkingFolder(target);
    return StartTerminal({}, QString(), runner);
}

QString CommandPromptFolder(const frmPad *document)
{
    if (document == nullptr || !document->HasFile() || document->Environment() != DocumentEnvironment::Java)
        return QString();
    return FindPackageRoot(QualifiedClassName(document->Buffer().Text()), document->Caption());
}
