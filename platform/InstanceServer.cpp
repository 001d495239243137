#include "platform/InstanceServer.h"

#include "platform/InstanceChannel.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QtEndian>

namespace {

constexpr int ClaimWaitMilliseconds = 2000;
constexpr int AnswerWaitMilliseconds = 2000;

// Whether a program answers on the socket at path. Only a refused connection (or no file)
// shows the name free: a busy program may be slow to accept, and it keeps its name.
bool Answers(const QString &path)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (socket.waitForConnected(AnswerWaitMilliseconds)) {
        socket.abort();
        return true;
    }
    return socket.error() != QLocalSocket::ConnectionRefusedError
        && socket.error() != QLocalSocket::ServerNotFoundError;
}

} // namespace

InstanceServer::InstanceServer(Rule requestRule, QObject *parent)
    : QObject(parent), rule(std::move(requestRule)), server(new QLocalServer)
{
    channel.setObjectName(QStringLiteral("InstanceChannel"));
    server->setSocketOptions(QLocalServer::UserAccessOption);
    server->moveToThread(&channel);
    connect(server, &QLocalServer::newConnection, server, [this] { Serve(); });
    channel.start();
}

InstanceServer::~InstanceServer()
{
    // The server and its connections go on the thread they live on.
    QMetaObject::invokeMethod(
        server, [this] { delete server; }, Qt::BlockingQueuedConnection);
    channel.quit();
    channel.wait();
}

bool InstanceServer::Listen()
{
    const QString path = InstanceChannel::SocketPath(true);
    if (path.isEmpty())
        return false;
    // Two starts at once must not both find the name free; listen() would replace the
    // other's socket without a word.
    QLockFile claim(path + QStringLiteral(".lock"));
    if (!claim.tryLock(ClaimWaitMilliseconds) || Answers(path))
        return false;
    // A socket file left by a program that ended without closing it answers nobody.
    QLocalServer::removeServer(path);
    QMetaObject::invokeMethod(
        server, [this, &path] { listening = server->listen(path); }, Qt::BlockingQueuedConnection);
    return listening;
}

void InstanceServer::Close()
{
    if (!listening)
        return;
    QMetaObject::invokeMethod(
        server, [this] { server->close(); }, Qt::BlockingQueuedConnection);
    listening = false;
}

// On the channel's thread, as are Answer and the connections.
void InstanceServer::Serve()
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { Answer(socket); });
    }
}

// Answers each complete request buffered on socket. The declared length is checked before
// anything waits for the bytes it announces, so a sender cannot make the program hold or
// scan more than one request's worth.
void InstanceServer::Answer(QLocalSocket *socket)
{
    using namespace InstanceChannel;
    while (socket->bytesAvailable() >= 4) {
        char header[4];
        socket->peek(header, sizeof header);
        const quint32 declared = qFromBigEndian<quint32>(header);
        QString request;
        if (declared == NullString) {
            socket->skip(sizeof header);
        } else if (declared > LargestRequestBytes || declared % 2 != 0) {
            socket->abort();
            socket->deleteLater();
            return;
        } else if (socket->bytesAvailable() < qint64(sizeof header + declared)) {
            return;
        } else {
            socket->skip(sizeof header);
            const QByteArray bytes = socket->read(declared);
            request.resize(declared / 2);
            qFromBigEndian<char16_t>(bytes.constData(), request.size(), request.data());
        }
        // Passed on before the answer, so that a sender that has its answer knows the window will hear of it.
        const bool accepted = rule(request);
        if (accepted)
            Q_EMIT RequestAccepted(request);
        socket->write(accepted ? Accepted : Refused);
        socket->flush();
    }
}
