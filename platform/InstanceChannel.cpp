#include "platform/InstanceChannel.h"

#include "platform/modAPI.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace {

// The whole hand-over, from connecting to the answer; past it the start goes on alone.
constexpr int HandOverMilliseconds = 2000;
constexpr int ClaimWaitMilliseconds = 2000;
const QByteArray Accepted = QByteArrayLiteral("accepted\n");
const QByteArray Refused = QByteArrayLiteral("refused\n");

QString ChannelPath(bool create)
{
    const QString folder = modAPI::PerUserTempFolder(create);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("instance");
}

// Whether a program answers on the socket at path. Only a refused connection (or no file)
// shows the name free: a busy program may be slow to accept, and it keeps its name.
bool Answers(const QString &path)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (socket.waitForConnected(HandOverMilliseconds)) {
        socket.abort();
        return true;
    }
    return socket.error() != QLocalSocket::ConnectionRefusedError && socket.error() != QLocalSocket::ServerNotFoundError;
}

} // namespace

InstanceServer::InstanceServer(Handler requestHandler, QObject *parent)
    : QObject(parent), handler(std::move(requestHandler)), server(new QLocalServer(this))
{
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, &InstanceServer::Serve);
}

InstanceServer::~InstanceServer()
{
    Close();
}

bool InstanceServer::Listen()
{
    const QString path = ChannelPath(true);
    if (path.isEmpty())
        return false;
    // Two starts at once must not both find the name free; listen() would replace the
    // other's socket without a word.
    QLockFile claim(path + QStringLiteral(".lock"));
    if (!claim.tryLock(ClaimWaitMilliseconds) || Answers(path))
        return false;
    // A socket file left by a program that ended without closing it answers nobody.
    QLocalServer::removeServer(path);
    listening = server->listen(path);
    return listening;
}

void InstanceServer::Close()
{
    if (!listening)
        return;
    server->close();
    listening = false;
}

void InstanceServer::Serve()
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            QDataStream in(socket);
            in.startTransaction();
            QString request;
            in >> request;
            if (!in.commitTransaction())
                return;
            socket->write(handler(request) ? Accepted : Refused);
            socket->disconnectFromServer();
        });
    }
}

std::optional<bool> SendToRunningInstance(const QString &request)
{
    const QString path = ChannelPath(false);
    if (path.isEmpty())
        return std::nullopt;
    const QDeadlineTimer deadline(HandOverMilliseconds);
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(deadline.remainingTime()))
        return std::nullopt;
    QDataStream out(&socket);
    out << request;
    QByteArray answer;
    // However the other end drips its bytes, the deadline ends the wait.
    while (!answer.endsWith('\n') && answer.size() <= Refused.size() && !deadline.hasExpired()
           && socket.waitForReadyRead(deadline.remainingTime()))
        answer += socket.readAll();
    answer += socket.readAll();
    if (answer == Accepted)
        return true;
    if (answer == Refused)
        return false;
    return std::nullopt;
}
