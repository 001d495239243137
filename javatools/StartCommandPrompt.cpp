#include "javatools/StartCommandPrompt.h"

#include "document/EditBuffer.h"
#include "document/modJava.h"
#include "editor/frmPad.h"
#include "frame/Application.h"
#include "frame/Frame.h"
#include "platform/modAPI.h"
#include "settings/modUtility.h"
#include "widgets/DeferredFileDialog.h"

#include <QMessageBox>

namespace {

// The program the user picks in the frame's locate dialog; "" when none.
QString LocateProgram()
{
    Frame *frame = Application::Current().MainFrame();
    if (frame == nullptr)
        return QString();
    DeferredFileDialog *dialog = frame->CommandPromptLocator();
    const bool chosen = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
    const QString program = chosen ? dialog->selectedFiles().constFirst() : QString();
    dialog->selectFile(QString());
    return program;
}

} // namespace

qint64 StartTerminal(const QStringList &arguments, const QString &folder, const ProcessRunner &runner)
{
    const QString stored = GetTextSetting(SettingKeys::CommandWindowPath);
    for (const QString &program : {stored, QStringLiteral("x-terminal-emulator"), QStringLiteral("xterm")}) {
        const qint64 started = runner.StartDetached(program, arguments, folder).processId;
        if (started == 0)
            continue;
        if (program != stored)
            SaveTextSetting(SettingKeys::CommandWindowPath, program);
        return started;
    }
    QWidget *owner = Application::Current().DialogOwner();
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
        if (const Frame *frame = Application::Current().MainFrame())
            target = frame->OpenFolder();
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
