#pragma once

#include <QObject>
#include <QString>
#include <QThread>

#include <functional>

class QLocalServer;
class QLocalSocket;

// The running program's end of the instance channel (InstanceChannel.h): it takes the
// channel's name and answers every request of a later start. It answers on a thread of its
// own, so a start waits for its answer only as long as the rule takes, never for the window's
// work (a file being opened); the accepted requests then reach the window through RequestAccepted.
class InstanceServer : public QObject {
    Q_OBJECT
public:
    // Decides whether a request is accepted; runs on the channel's thread, so it must not
    // touch anything of the window's.
    using Rule = std::function<bool(const QString &request)>;

    explicit InstanceServer(Rule rule, QObject *parent = nullptr);
    ~InstanceServer() override;

    // Takes the channel's name and listens; false when the channel cannot be set up or
    // another running program answers on it (its name is then left alone).
    bool Listen();
    bool IsListening() const { return listening; }
    // Stops listening and removes the channel's socket file, when this server owns it.
    void Close();

Q_SIGNALS:
    // A request the rule accepted; it reaches the window's thread after the sender's answer
    // has been decided, so the window may take its time over it.
    void RequestAccepted(const QString &request);

private:
    void Serve();
    void Answer(QLocalSocket *socket);

    Rule rule;
    QThread channel;
    QLocalServer *server; // lives on channel
    bool listening = false;
};
