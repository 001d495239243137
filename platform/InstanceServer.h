#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <thread>

// The running program's end of the instance channel (InstanceChannel.h): it takes the
// channel's name and answers every request of a later start. It answers on a thread of its
// own, so a start waits for its answer only as long as the rule takes, never for the window's
// work (a file being opened); the accepted requests then reach the window through RequestAccepted.
// Plain sockets, as the sending side uses: the program loads no network library for it.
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
    // The channel's thread: accepts connections and answers them until stop is signalled.
    void Serve();
    // Answers each complete request at the front of received; false when the connection
    // must end (a declared length no request has, or a sender that takes no answers).
    bool Answer(int connection, QByteArray &received);

    Rule rule;
    QString path;
    int listener = -1;
    int stop = -1; // an eventfd that ends Serve
    std::thread channel;
    bool listening = false;
};
