#include "platform/InstanceChannel.h"

#include "platform/modAPI.h"

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

constexpr int AnswerWaitMilliseconds = 5000;
const QByteArray Accepted = QByteArrayLiteral("accepted\n");
const QByteArray Refused = QByteArrayLiteral("refused\n");

QString ChannelPath(bool create)
{
    const QString folder = modAPI::PerUserTempFolder(create);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("instance");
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
    // A socket file left by a program that ended without closing it answers nobody.
    QLocalServer::removeServer(path);
    return server->listen(path);
}

void InstanceServer::Close()
{
    server->close();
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
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(AnswerWaitMilliseconds))
        return std::nullopt;
    QDataStream out(&socket);
    out << request;
    QByteArray answer;
    while (!answer.endsWith('\n') && socket.waitForReadyRead(AnswerWaitMilliseconds))
        answer += socket.readAll();
    answer += socket.readAll();
    if (answer == Accepted)
        return true;
    if (answer == Refused)
        return false;
    return std::nullopt;
}
