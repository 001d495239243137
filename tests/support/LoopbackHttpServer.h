#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

// A small HTTP server on 127.0.0.1 at a free port, for tests of pages that load through a
// server. It serves the files of folders under path prefixes, answers every other path with
// an empty 404, and records every request in order.
class LoopbackHttpServer : public QObject {
public:
    struct Request {
        QString path;       // as sent, still percent-encoded, with its query
        QByteArray served;  // the body answered
        QByteArray head;    // the request line and header lines, as sent
    };

    explicit LoopbackHttpServer(QObject *parent = nullptr);

    // "http://127.0.0.1:" + the port.
    QString Address() const;
    // GET prefix + name answers the file folder + "/" + name.
    void Serve(const QString &prefix, const QString &folder);
    // Requests under prefix are recorded and never answered, as a stalled server would.
    void Hold(const QString &prefix);
    const QList<Request> &Requests() const { return requests; }
    // The requests whose path starts with prefix.
    QList<Request> RequestsFor(const QString &prefix) const;

private:
    void Answer(QTcpSocket *socket);

    QTcpServer *server;
    QHash<QString, QString> folders;
    QStringList held;
    QList<Request> requests;
};
