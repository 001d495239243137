#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The channel through which a later start of the program hands its requests to the running
// one: a local socket in the user's private runtime folder, so no other user can listen or
// send. A request travels as QDataStream writes a QString (a 32-bit big-endian count of
// bytes, then UTF-16 big-endian); the running program answers each with Accepted or
// Refused, in order, and keeps the connection for the next until the sender closes it.
// Nothing here needs the toolkit: a start that only hands over never loads it.
namespace InstanceChannel {

const QByteArray Accepted = QByteArrayLiteral("accepted\n");
const QByteArray Refused = QByteArrayLiteral("refused\n");

// A request names one path (at most 4096 bytes on Linux, each at most one UTF-16 unit), so
// anything declared longer is no request and ends the connection.
constexpr quint32 LargestRequestBytes = 16 * 1024;

// The byte count QDataStream writes for a null QString.
constexpr quint32 NullString = 0xFFFFFFFF;

// The socket's path; "" when the private runtime folder is missing (create unset) or is
// not private.
QString SocketPath(bool create);

// request in the channel's form.
QByteArray Encode(const QString &request);

} // namespace InstanceChannel

// Sends requests to the running program over one connection, all within about two seconds.
// nullopt when none is running or it answers nothing in that time; otherwise whether it
// accepted each request, in order, for as many as it answered.
std::optional<QList<bool>> SendToRunningInstance(const QStringList &requests);
