#pragma once

#include "recovery/LeftBehindRecord.h"

#include <QFile>
#include <QStringList>

// Recovery files as a test sees them: read whole, and the paths an editor starting now
// would offer.

inline RecoveryRead ReadRecoveryFile(const QString &path)
{
    QFile file(path);
    return RecoveryRead::Decode(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

inline QStringList LeftBehindPaths()
{
    QStringList paths;
    for (const LeftBehindRecord &record : LeftBehindRecord::ClaimAll())
        paths.append(record.Path());
    return paths;
}
