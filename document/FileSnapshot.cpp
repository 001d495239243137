#include "document/FileSnapshot.h"

#include "platform/FileIdentity.h"
#include "platform/SafeRead.h"

#include <QCryptographicHash>

FileSnapshot FileSnapshot::Of(const QByteArray &bytes)
{
    return {bytes.size(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256), {}};
}

DiskState FileSnapshot::StateOf(const QString &path) const
{
    const modAPI::FileIdentity identity = modAPI::IdentifyFile(path);
    switch (identity.kind) {
    case modAPI::FileIdentity::Kind::Unknown:
        return DiskState::Unchanged;
    case modAPI::FileIdentity::Kind::Missing:
    case modAPI::FileIdentity::Kind::Other:
        return DiskState::Missing;
    case modAPI::FileIdentity::Kind::Regular:
        break;
    }
    if (identity.size != size)
        return DiskState::Changed;
    const modAPI::ReadOutcome read = modAPI::ReadRegularFile(path, size);
    if (read.status == modAPI::ReadOutcome::Status::CannotOpen)
        return DiskState::Unchanged;
    return read.status == modAPI::ReadOutcome::Status::Read && Of(read.bytes) == *this ? DiskState::Unchanged
                                                                                      : DiskState::Changed;
}
