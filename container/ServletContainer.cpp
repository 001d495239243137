#include "container/ServletContainer.h"

#include "container/ContainerProgram.h"
#include "platform/modAPI.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

namespace {

const QString Product = QStringLiteral("the servlet container (Tomcat 9)");
constexpr qint64 LogLimitBytes = 1 << 20;
constexpr int ExitWaitMilliseconds = 3000;

QByteArray NewSecret()
{
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return bytes.toHex();
}

} // namespace

ServletContainer::Options ServletContainer::DefaultOptions()
{
    Options defaults;
    defaults.libraryFolder = SystemJavaLibraries();
    defaults.launcherJar = InstalledLauncherJar();
    const QString state = modAPI::PerUserStateFolder(true);
    if (!state.isEmpty())
        defaults.logPath = state + QStringLiteral("container.log");
    const QString temp = modAPI::PerUserTempFolder(true);
    if (!temp.isEmpty())
        defaults.workFolder = temp + QStringLiteral("container-") + QString::number(QCoreApplication::applicationPid());
    return defaults;
}

ServletContainer::ServletContainer(Options options, QObject *parent) : QObject(parent), options(std::move(options))
{
    answerTimer.setSingleShot(true);
    connect(&answerTimer, &QTimer::timeout, this, [this] {
        Ended(Product + QStringLiteral(" gave no answer within ") + QString::number(this->options.answerSeconds)
              + QStringLiteral(" s"));
    });
}

ServletContainer::~ServletContainer()
{
    EndProcess();
}

ServletContainer &ServletContainer::Instance()
{
    static QPointer<ServletContainer> instance;
    if (!instance)
        instance = new ServletContainer(DefaultOptions(), QCoreApplication::instance());
    return *instance;
}

QByteArray ServletContainer::SecretHeader()
{
    return QByteArrayLiteral("X-Korvel-Preview");
}

qint64 ServletContainer::ProcessId() const
{
    return process ? process->processId() : 0;
}

QString ServletContainer::Status() const
{
    const QString log = options.logPath.isEmpty() ? QString() : QStringLiteral("; its log is ") + options.logPath;
    switch (state) {
    case State::Starting:
        return QStringLiteral("Starting ") + Product + QStringLiteral(" for JSP pages...");
    case State::Running:
        return QStringLiteral("JSP pages and servlets run in ") + Product + QStringLiteral(" on 127.0.0.1") + log;
    case State::Failed:
        return QStringLiteral("JSP is shown as text: ") + lastError + log;
    case State::Stopped:
        break;
    }
    if (lastError.isEmpty())
        return QString();
    return QStringLiteral("The servlet container stopped (") + lastError
        + QStringLiteral("); the next preview starts it again") + log;
}

void ServletContainer::Serve(const QString &root, QObject *receiver, Answer answer)
{
    pending.push_back({root, receiver, std::move(answer)});
    if (state == State::Stopped)
        Start();
    if (state == State::Failed) {
        FailWaiting(lastError);
        return;
    }
    Send(root);
}

void ServletContainer::Start()
{
    const ContainerProgram program = FindContainerProgram(options.runner, options.libraryFolder, options.launcherJar);
    if (!program.missing.isEmpty()) {
        SetState(State::Failed, program.missing);
        return;
    }
    const QString work = options.workFolder;
    if (work.isEmpty() || (QDir(work).exists() && !QDir(work).removeRecursively()) || !QDir().mkpath(work)
        || !QFile::setPermissions(work, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        SetState(State::Failed,
                 QStringLiteral("no private folder for compiled pages could be made (") + work + QLatin1Char(')'));
        return;
    }
    // A small heap and the quick compiler: a preview's pages need little of either, and the
    // container starts in about half the time and a third less memory than with the defaults.
    const QStringList arguments{QStringLiteral("-Xmx256m"),
                                QStringLiteral("-XX:+UseSerialGC"),
                                QStringLiteral("-XX:TieredStopAtLevel=1"),
                                QStringLiteral("-XX:ReservedCodeCacheSize=32m"),
                                QStringLiteral("-Djava.awt.headless=true"),
                                QStringLiteral("-cp"),
                                program.classPath.join(QLatin1Char(':')),
                                QStringLiteral("org.korvel.container.ContainerLauncher"),
                                work,
                                QString::number(options.requestSeconds)};
    secret = NewSecret();
    process = new QProcess(this);
    process->setWorkingDirectory(work);
    OpenLog(program.java + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')));
    connect(process, &QProcess::readyReadStandardOutput, this, &ServletContainer::ReadAnswers);
    connect(process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        Ended(status == QProcess::CrashExit ? QStringLiteral("it was ended by a signal")
                                            : QStringLiteral("exit status ") + QString::number(code));
    });
    if (!options.runner.StartConversation(*process, program.java, arguments)) {
        const QString reason = process->errorString();
        EndProcess();
        SetState(State::Failed, program.java + QStringLiteral(" could not be started: ") + reason);
        return;
    }
    process->write(secret + '\n');
    lastError.clear();
    SetState(State::Starting);
}

// The container's output is appended to one log that several editors may share, each start
// under a line naming the editor; a log grown past 1 MiB is moved aside first.
void ServletContainer::OpenLog(const QString &command)
{
    if (options.logPath.isEmpty()) {
        process->setStandardErrorFile(QProcess::nullDevice());
        return;
    }
    if (QFileInfo(options.logPath).size() > LogLimitBytes) {
        QFile::remove(options.logPath + QStringLiteral(".old"));
        QFile::rename(options.logPath, options.logPath + QStringLiteral(".old"));
    }
    QFile log(options.logPath);
    if (log.open(QIODevice::Append)) {
        log.write(QStringLiteral("--- %1, editor %2: %3\n")
                      .arg(QDateTime::currentDateTime().toString(Qt::ISODate))
                      .arg(QCoreApplication::applicationPid())
                      .arg(command)
                      .toUtf8());
    }
    process->setStandardErrorFile(options.logPath, QIODevice::Append);
}

void ServletContainer::Send(const QString &root)
{
    process->write("serve " + root.toUtf8().toBase64() + '\n');
    if (!answerTimer.isActive())
        answerTimer.start(options.answerSeconds * 1000);
}

void ServletContainer::ReadAnswers()
{
    while (process && process->canReadLine())
        Answered(QString::fromUtf8(process->readLine()).trimmed());
}

void ServletContainer::Answered(const QString &line)
{
    const QString errorPrefix = QStringLiteral("error ");
    if (state == State::Starting) {
        if (line == QLatin1String("ready")) {
            SetState(State::Running);
            answerTimer.stop();
            if (!pending.empty())
                answerTimer.start(options.answerSeconds * 1000);
        } else {
            // The launcher ends after a failed start; its reason outlives the exit status.
            lastError = line.startsWith(errorPrefix) ? line.mid(errorPrefix.size()) : line;
        }
        return;
    }
    if (pending.empty())
        return;
    const Request request = pending.front();
    pending.pop_front();
    answerTimer.stop();
    if (!pending.empty())
        answerTimer.start(options.answerSeconds * 1000);

    bool valid = false;
    const int port = line.startsWith(QLatin1String("port ")) ? line.mid(5).toInt(&valid) : 0;
    if (valid && port > 0 && port < 65536) {
        QUrl origin;
        origin.setScheme(QStringLiteral("http"));
        origin.setHost(QStringLiteral("127.0.0.1"));
        origin.setPort(port);
        origin.setPath(QStringLiteral("/"));
        Deliver(request, origin, QString());
    } else {
        Deliver(request, QUrl(), line.startsWith(errorPrefix) ? line.mid(errorPrefix.size()) : line);
    }
}

// The process ended, failed to start or stopped answering: every waiting request learns why.
void ServletContainer::Ended(const QString &reason)
{
    const bool ran = state == State::Running;
    const QString error = state == State::Starting && !lastError.isEmpty() ? lastError : reason;
    EndProcess();
    FailWaiting(error);
    SetState(ran ? State::Stopped : State::Failed, error);
}

void ServletContainer::FailWaiting(const QString &error)
{
    std::deque<Request> waiting;
    waiting.swap(pending);
    for (const Request &request : waiting)
        Deliver(request, QUrl(), error);
}

void ServletContainer::EndProcess()
{
    answerTimer.stop();
    if (process == nullptr)
        return;
    process->disconnect(this);
    // Nothing in the container is worth saving, and the JVM takes a third of a second to
    // halt on its own (it waits for its threads in system calls): it is killed, and its
    // work folder removed here.
    process->kill();
    process->waitForFinished(ExitWaitMilliseconds);
    // Called from the process's own signal as well: it goes once that signal has returned.
    process->deleteLater();
    process = nullptr;
    if (!options.workFolder.isEmpty())
        QDir(options.workFolder).removeRecursively();
}

void ServletContainer::Deliver(const Request &request, const QUrl &origin, const QString &error)
{
    if (request.receiver == nullptr)
        return;
    QMetaObject::invokeMethod(
        request.receiver.data(),
        [receiver = request.receiver, answer = request.answer, origin, error] {
            if (receiver)
                answer(origin, error);
        },
        Qt::QueuedConnection);
}

void ServletContainer::SetState(State next, const QString &error)
{
    state = next;
    if (!error.isEmpty())
        lastError = error;
    else if (next == State::Running)
        lastError.clear();
    emit StateChanged();
}
