#include "support/LoopbackHttpServer.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

LoopbackHttpServer::LoopbackHttpServer(QObject *parent) : QObject(parent), server(new QTcpServer(this))
{
    server->listen(QHostAddress::LocalHost, 0);
    connect(server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString LoopbackHttpServer::Address() const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(server->serverPort());
}

void LoopbackHttpServer::Serve(const QString &prefix, const QString &folder)
{
    folders.insert(prefix, folder);
}

void LoopbackHttpServer::Hold(const QString &prefix)
{
    held.append(prefix);
}

QList<LoopbackHttpServer::Request> LoopbackHttpServer::RequestsFor(const QString &prefix) const
{
    QList<Request> matching;
    for (const Request &request : requests) {
        if (request.path.startsWith(prefix))
            matching.append(request);
    }
    return matching;
}

void LoopbackHttpServer::Answer(QTcpSocket *socket)
{
    // Requests without a body are all a browser sends here; wait for the whole header.
    QByteArray header = socket->property("header").toByteArray() + socket->readAll();
    socket->setProperty("header", header);
    if (!header.contains("\r\n\r\n"))
        return;
    const QList<QByteArray> words = header.left(header.indexOf("\r\n")).split(' ');
    const QString path = words.size() > 1 ? QString::fromLatin1(words.at(1)) : QString();
    const QString plainPath = QUrl::fromPercentEncoding(path.section(QLatin1Char('?'), 0, 0).toLatin1());

    const QByteArray head = header.left(header.indexOf("\r\n\r\n"));
    for (const QString &prefix : std::as_const(held)) {
        if (plainPath.startsWith(prefix)) {
            requests.append({path, {}, head});
            return;
        }
    }
    QByteArray status = "404 Not Found";
    QByteArray body;
    QByteArray type = "text/plain";
    for (auto folder = folders.cbegin(); folder != folders.cend(); ++folder) {
        QFile file(folder.value() + QLatin1Char('/') + plainPath.mid(folder.key().size()));
        if (plainPath.startsWith(folder.key()) && file.open(QIODevice::ReadOnly)) {
            status = "200 OK";
            body = file.readAll();
            type = plainPath.endsWith(QStringLiteral(".png")) ? "image/png" : "text/html";
        }
    }
    requests.append({path, body, head});
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: "
                  + QByteArray::number(body.size()) + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}
