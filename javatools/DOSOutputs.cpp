#include "javatools/DOSOutputs.h"

#include "settings/MakerWebPage.h"
#include "widgets/PointerGuard.h"
#include "settings/modUtility.h"
#include "javatools/RunnerPrompts.h"
#include "platform/modAPI.h"

#include <QEventLoop>
#include <QStringDecoder>
#include <QTimer>

namespace {

constexpr qint64 PieceSize = 256;
constexpr int KillDelay = 2000; // ms between the request to stop and the kill

QString SdkError()
{
    return QStringLiteral("Korvel was unable to complete the requested operation.\n"
                          "To resolve this issue, check the \"Java\" settings in the Options window.\n"
                          "Visit ")
           + MakerWebPage() + QStringLiteral(" for more information.");
}

QString StoredSdkFolder()
{
    return GetTextSetting(SettingKeys::JavaDir);
}

// The folder chosen for the SDK, or its "bin" folder when it is not one already.
QString SdkFolderOf(const QString &chosen)
{
    QString folder = chosen;
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder.toLower().endsWith(QStringLiteral("/bin")) ? folder : folder + QStringLiteral("/bin");
}

} // namespace

DOSOutputs::DOSOutputs(RunnerPrompts *prompts, const ProcessRunner &runner, QObject *parent)
    : QObject(parent), prompts(prompts), runner(runner), sdkFolder(StoredSdkFolder())
{
}

void DOSOutputs::Report(const QString &message, bool HandleError)
{
    if (HandleError && prompts)
        prompts->ShowError(message);
}

QString DOSOutputs::ExecuteCommand(const QString &CommandLine, bool HandleError)
{
    PointerGuard wait(Qt::WaitCursor);
    if (!CommandLine.isEmpty())
        commandLine = CommandLine;
    if (commandLine.isEmpty()) {
        Report(QStringLiteral("Command Line empty"), true);
        return QString();
    }
    const QString base = commandLine;
    const QStringList command = QProcess::splitCommand(base);
    QProcess child;
    process = &child;
    QString folder; // the SDK folder the current attempt starts from; "" for PATH
    for (;;) {
        if (const int error = ProcessRunner::PipeError()) {
            process = nullptr;
            Report(QStringLiteral("CreatePipe failed. Error: ") + QString::number(error), true);
            return QString();
        }
        if (StartChild(command, folder))
            break;
        QString chosen;
        if (folder.isEmpty() && !sdkFolder.isEmpty()) {
            chosen = sdkFolder; // first retry: the stored folder as it is
        } else {
            if (HandleError && prompts)
                chosen = prompts->ChooseFolder(QStringLiteral("Locate Java 2 SDK Directory:"), modAPI::HomeFolder());
            if (chosen.isEmpty()) {
                process = nullptr;
                Report(SdkError(), HandleError);
                return QStringLiteral("ERROR");
            }
            sdkFolder = SdkFolderOf(chosen);
        }
        folder = sdkFolder;
        commandLine = folder + QLatin1Char('/') + base;
    }
    if (!sdkFolder.isEmpty()) {
        if (StoredSdkFolder() != sdkFolder)
            SaveTextSetting(SettingKeys::JavaDir, sdkFolder);
        modAPI::PrependToSearchPath(sdkFolder);
    }

    outputs.clear();
    exitCode = -1;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QEventLoop loop;
    const auto read = [this, &decoder] {
        char bytes[PieceSize];
        while (process->bytesAvailable() > 0) {
            const qint64 count = process->read(bytes, PieceSize);
            if (count <= 0)
                break;
            const QString piece = decoder(QByteArrayView(bytes, count));
            if (piece.isEmpty())
                continue; // the start of a character that the next bytes complete
            if (outputsLimit < 0 || outputs.size() < outputsLimit)
                outputs += outputsLimit < 0 ? piece : piece.left(outputsLimit - outputs.size());
            emit ReceiveOutputs(piece);
        }
    };
    connect(&child, &QProcess::readyReadStandardOutput, &loop, read);
    connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    if (child.state() != QProcess::NotRunning)
        loop.exec();
    read();
    if (child.exitStatus() == QProcess::NormalExit)
        exitCode = child.exitCode();
    process = nullptr;
    emit ReceiveOutputs(QString());
    return outputs;
}

bool DOSOutputs::StartChild(const QStringList &command, const QString &folder)
{
    if (command.isEmpty())
        return false;
    const QString program = folder.isEmpty() ? command.first() : folder + QLatin1Char('/') + command.first();
    return runner.Start(*process, program, command.mid(1));
}

void DOSOutputs::Abort()
{
    if (process == nullptr || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    QTimer::singleShot(KillDelay, process, &QProcess::kill);
}

QString QuotedArgument(const QString &argument)
{
    QString quoted = argument;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
