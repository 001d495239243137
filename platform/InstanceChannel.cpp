#include "platform/InstanceChannel.h"

#include "platform/FileDescriptor.h"
#include "platform/PathEncoding.h"
#include "platform/modAPI.h"

#include <QDeadlineTimer>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace InstanceChannel {

QString SocketPath(bool create)
{
    const QString folder = modAPI::PerUserTempFolder(create);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("instance");
}

QByteArray Encode(const QString &request)
{
    QByteArray bytes(4 + request.size() * 2, Qt::Uninitialized);
    if (request.isNull()) {
        qToBigEndian<quint32>(NullString, bytes.data());
        return bytes.left(4);
    }
    qToBigEndian<quint32>(quint32(request.size() * 2), bytes.data());
    qToBigEndian<char16_t>(request.utf16(), request.size(), bytes.data() + 4);
    return bytes;
}

} // namespace InstanceChannel

namespace {

using namespace InstanceChannel;

// The whole hand-over, from connecting to the last answer; past it the start goes on alone.
constexpr int HandOverMilliseconds = 2000;
// How long a full listening queue is waited on between two tries.
constexpr int BusyRetryMilliseconds = 5;

// A connected, non-blocking socket to the channel at path, -1 when nothing listens there
// or it does not take the connection before deadline.
int Connect(const QByteArray &path, const QDeadlineTimer &deadline)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
        return -1;
    std::memcpy(address.sun_path, path.constData(), path.size());
    for (;;) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (socket < 0)
            return -1;
        if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
            return socket;
        const int error = errno;
        ::close(socket);
        // A full queue means a busy program, which keeps its name: wait for it.
        if (error != EAGAIN || deadline.hasExpired())
            return -1;
        ::poll(nullptr, 0, BusyRetryMilliseconds);
    }
}

// Takes the complete answers off the front of received; false when it holds something that
// is no answer.
bool TakeAnswers(QByteArray &received, QList<bool> &answers)
{
    for (;;) {
        const qsizetype end = received.indexOf('\n');
        if (end < 0)
            return received.size() < Refused.size();
        const QByteArrayView line(received.constData(), end + 1);
        if (line != Accepted && line != Refused)
            return false;
        answers.append(line == Accepted);
        received.remove(0, end + 1);
    }
}

// One connection: sends the requests from answers.size() on and collects their answers until
// the program closes the connection, every one is answered, or deadline. false when it must
// not be tried again (nothing listens, or it said something that is no answer).
bool Exchange(const QByteArray &path, const QStringList &requests, QList<bool> &answers, const QDeadlineTimer &deadline)
{
    const modAPI::FileDescriptor socket(Connect(path, deadline));
    if (socket.Handle() < 0)
        return false;
    QByteArray outgoing;
    for (qsizetype index = answers.size(); index < requests.size(); ++index)
        outgoing += Encode(requests[index]);
    qsizetype sent = 0;
    QByteArray received;
    while (answers.size() < requests.size() && !deadline.hasExpired()) {
        pollfd watched{socket.Handle(), short(POLLIN | (sent < outgoing.size() ? POLLOUT : 0)), 0};
        const int ready = ::poll(&watched, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        if (watched.revents & POLLOUT) {
            const ssize_t count =
                ::send(socket.Handle(), outgoing.constData() + sent, outgoing.size() - sent, MSG_NOSIGNAL);
            if (count > 0)
                sent += count;
            else if (errno != EAGAIN && errno != EINTR)
                sent = outgoing.size(); // the program has closed its end: read what it said
        }
        if (watched.revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[512];
            const ssize_t count = ::recv(socket.Handle(), buffer, sizeof buffer, 0);
            if (count < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (count <= 0)
                return true;
            received.append(buffer, count);
            if (!TakeAnswers(received, answers))
                return false;
        }
    }
    return true;
}

} // namespace

std::optional<QList<bool>> SendToRunningInstance(const QStringList &requests)
{
    const QByteArray path = modAPI::EncodeFileName(SocketPath(false));
    const QDeadlineTimer deadline(HandOverMilliseconds);
    QList<bool> answers;
    // A program that answers one request per connection gets one connection for each.
    while (answers.size() < requests.size() && !deadline.hasExpired()) {
        const qsizetype before = answers.size();
        if (!Exchange(path, requests, answers, deadline) || answers.size() == before)
            break;
    }
    if (answers.isEmpty() && !requests.isEmpty())
        return std::nullopt;
    return answers;
}
