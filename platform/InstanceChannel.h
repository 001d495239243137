#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLocalServer;

// The channel through which a later start of the program hands its request to the running
// one. It lives in the user's private runtime folder, so no other user can listen or send.
class InstanceServer : public QObject {
    Q_OBJECT
public:
    // handler decides whether a request is accepted; the sender is told the answer.
    using Handler = std::function<bool(const QString &request)>;

    explicit InstanceServer(Handler handler, QObject *parent = nullptr);
    ~InstanceServer() override;

    // Takes the channel's name and listens; false when the channel cannot be set up or
    // another running program answers on it (its name is then left alone).
    bool Listen();
    bool IsListening() const { return listening; }
    // Stops listening and removes the channel's socket file, when this server owns it.
    void Close();

private:
    void Serve();

    Handler handler;
    QLocalServer *server;
    bool listening = false;
};

// Sends request to the running program, all within about two seconds. nullopt when none is
// running or it does not answer in that time, otherwise whether it accepted the request.
std::optional<bool> SendToRunningInstance(const QString &request);
