#include "platform/InstanceServer.h"

#include "platform/FileDescriptor.h"
#include "platform/InstanceChannel.h"
#include "platform/PathEncoding.h"

#include <QLockFile>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <vector>

namespace {

constexpr int ClaimWaitMilliseconds = 2000;
// Connections answered at once; a start keeps one, so more are a flood and are closed.
constexpr std::size_t LargestConnectionCount = 64;

bool AddressOf(const QString &path, sockaddr_un &address)
{
    const QByteArray encoded = modAPI::EncodeFileName(path);
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (encoded.isEmpty() || encoded.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, encoded.constData(), encoded.size());
    return true;
}

// Whether a program answers on the socket at path. Only a refused connection (or no file)
// shows the name free: a busy program, whose queue is full, keeps its name.
bool Answers(const sockaddr_un &address)
{
    const modAPI::FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.Handle() < 0)
        return false;
    if (::connect(socket.Handle(), reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
        return true;
    return errno != ECONNREFUSED && errno != ENOENT;
}

} // namespace

InstanceServer::InstanceServer(Rule requestRule, QObject *parent) : QObject(parent), rule(std::move(requestRule))
{
}

InstanceServer::~InstanceServer()
{
    Close();
}

bool InstanceServer::Listen()
{
    if (listening)
        return true;
    const QString socketPath = InstanceChannel::SocketPath(true);
    sockaddr_un address;
    if (socketPath.isEmpty() || !AddressOf(socketPath, address))
        return false;
    // Two starts at once must not both find the name free; binding would replace the
    // other's socket without a word.
    QLockFile claim(socketPath + QStringLiteral(".lock"));
    if (!claim.tryLock(ClaimWaitMilliseconds) || Answers(address))
        return false;
    // A socket file left by a program that ended without closing it answers nobody.
    ::unlink(address.sun_path);
    modAPI::FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    modAPI::FileDescriptor wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (socket.Handle() < 0 || wake.Handle() < 0)
        return false;
    if (::bind(socket.Handle(), reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        return false;
    // The folder is the user's alone already; the socket is too.
    if (::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(socket.Handle(), SOMAXCONN) != 0) {
        ::unlink(address.sun_path);
        return false;
    }
    path = socketPath;
    listener = socket.Release();
    stop = wake.Release();
    channel = std::thread([this] { Serve(); });
    listening = true;
    return true;
}

void InstanceServer::Close()
{
    if (!listening)
        return;
    ::eventfd_write(stop, 1);
    channel.join();
    ::close(listener);
    ::close(stop);
    listener = stop = -1;
    sockaddr_un address;
    if (AddressOf(path, address))
        ::unlink(address.sun_path);
    listening = false;
}

void InstanceServer::Serve()
{
    struct Connection {
        int socket;
        QByteArray received;
    };
    std::vector<Connection> connections;
    std::vector<pollfd> watched;
    for (;;) {
        watched.assign({{stop, POLLIN, 0}, {listener, POLLIN, 0}});
        for (const Connection &connection : connections)
            watched.push_back({connection.socket, POLLIN, 0});
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (watched[0].revents != 0 || (watched[1].revents & (POLLERR | POLLNVAL)))
            break;
        // Connections first, in the order polled, then the ones accepted now.
        for (std::size_t index = connections.size(); index-- > 0;) {
            const short events = watched[index + 2].revents;
            if (events == 0)
                continue;
            Connection &connection = connections[index];
            char buffer[4096];
            const ssize_t count = ::recv(connection.socket, buffer, sizeof buffer, 0);
            if (count < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            bool keep = count > 0;
            if (keep) {
                connection.received.append(buffer, count);
                keep = Answer(connection.socket, connection.received);
            }
            if (!keep) {
                ::close(connection.socket);
                connections.erase(connections.begin() + index);
            }
        }
        if (watched[1].revents & POLLIN) {
            for (;;) {
                const int accepted = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (accepted < 0)
                    break;
                if (connections.size() >= LargestConnectionCount)
                    ::close(accepted);
                else
                    connections.push_back({accepted, QByteArray()});
            }
        }
    }
    for (const Connection &connection : connections)
        ::close(connection.socket);
}

// The declared length is checked before anything waits for the bytes it announces, so a
// sender cannot make the program hold or scan more than one request's worth.
bool InstanceServer::Answer(int connection, QByteArray &received)
{
    using namespace InstanceChannel;
    qsizetype used = 0;
    while (received.size() - used >= 4) {
        const quint32 declared = qFromBigEndian<quint32>(received.constData() + used);
        QString request;
        if (declared == NullString) {
            used += 4;
        } else if (declared > LargestRequestBytes || declared % 2 != 0) {
            return false;
        } else if (received.size() - used < qsizetype(4 + declared)) {
            break;
        } else {
            request.resize(declared / 2);
            qFromBigEndian<char16_t>(received.constData() + used + 4, request.size(), request.data());
            used += 4 + declared;
        }
        // Passed on before the answer, so that a sender that has its answer knows the window will hear of it.
        const bool accepted = rule(request);
        if (accepted)
            Q_EMIT RequestAccepted(request);
        const QByteArray &answer = accepted ? Accepted : Refused;
        if (::send(connection, answer.constData(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT) != answer.size())
            return false;
    }
    received.remove(0, used);
    return true;
}
