#pragma once

#include "platform/ProcessRunner.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <deque>
#include <functional>

class QProcess;

// The servlet container that runs JSP pages and servlets for the preview: a Tomcat 9 in a
// java process of its own, started by our launcher at the first request, one per editor.
// Each web application root gets an origin of its own (http://127.0.0.1:PORT/); a request
// that lacks the secret header of this run is refused, so other local users cannot read
// the user's pages through those ports. The process ends with the editor, also when the
// editor is killed: the launcher stops when its standard input closes.
class ServletContainer : public QObject {
    Q_OBJECT
public:
    enum class State {
        Stopped, // not started yet, or ended after it ran: the next request starts it
        Starting,
        Running,
        Failed // could not start: requests are answered with the reason at once
    };

    struct Options {
        ProcessRunner runner;
        QString libraryFolder; // where the container's jars are
        QString launcherJar;
        QString logPath; // the container's output is appended here; "" for none
        QString workFolder; // compiled pages; made private, removed when the container ends
        int answerSeconds = 60; // the longest wait for the container's start or an answer
        int requestSeconds = 20; // a page that runs longer stops the container
    };
    // The defaults: the system's Java libraries, the installed launcher, the log in the
    // state folder and a work folder in the per-user temp folder.
    static Options DefaultOptions();

    explicit ServletContainer(Options options, QObject *parent = nullptr);
    ~ServletContainer() override;

    // The container of this editor, made at the first call and ended with the application.
    static ServletContainer &Instance();

    // origin is empty when root cannot be served; error then says why.
    using Answer = std::function<void(const QUrl &origin, const QString &error)>;
    // Asks for the origin serving root, starting the container first when it is not running;
    // classes compiled since root's last request are loaded again. The answer comes later,
    // from the event loop, and never when receiver has been destroyed meanwhile.
    void Serve(const QString &root, QObject *receiver, Answer answer);

    State CurrentState() const { return state; }
    // What the user is told about the container: starting, running (and where its log is),
    // or why it cannot run.
    QString Status() const;
    QString LastError() const { return lastError; }
    QString LogPath() const { return options.logPath; }
    // The header every request must carry, and its value for this run.
    static QByteArray SecretHeader();
    QByteArray Secret() const { return secret; }
    // The java process, 0 when none runs.
    qint64 ProcessId() const;

signals:
    void StateChanged();

private:
    struct Request {
        QString root;
        QPointer<QObject> receiver;
        Answer answer;
    };

    void Start();
    void OpenLog(const QString &command);
    void Send(const QString &root);
    void ReadAnswers();
    void Answered(const QString &line);
    void Ended(const QString &reason);
    void FailWaiting(const QString &error);
    void EndProcess();
    static void Deliver(const Request &request, const QUrl &origin, const QString &error);
    void SetState(State next, const QString &error = QString());

    Options options;
    QByteArray secret;
    State state = State::Stopped;
    QString lastError;
    QProcess *process = nullptr;
    std::deque<Request> pending;
    QTimer answerTimer;
};
