#include "recovery/RecoveryJournal.h"

#include "platform/SafeWrite.h"
#include "platform/modAPI.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int PauseDelay = 3000;
constexpr qint64 LongestDelay = 30000;
const QString Suffix = QStringLiteral(".recovery");

} // namespace

RecoveryJournal::RecoveryJournal(int documentId, QObject *parent)
    : QObject(parent), name(QString::number(modAPI::CurrentProcess().pid) + QLatin1Char('-') + QString::number(documentId) + Suffix)
{
    pause.setSingleShot(true);
    pause.setInterval(PauseDelay);
    connect(&pause, &QTimer::timeout, this, [this] {
        sinceFirstChange.invalidate();
        Q_EMIT Due();
    });
}

void RecoveryJournal::Arm()
{
    if (!sinceFirstChange.isValid())
        sinceFirstChange.start();
    // Steady typing would put the write off for ever: after the longest delay it waits
    // no more for a pause.
    if (!pause.isActive() || sinceFirstChange.elapsed() < LongestDelay)
        pause.start();
}

QString RecoveryJournal::Path() const
{
    const QString folder = modAPI::PerUserStateFolder(false);
    return folder.isEmpty() ? QString() : folder + name;
}

bool RecoveryJournal::Write(const RecoveryRecord &record)
{
    const QString folder = modAPI::PerUserStateFolder(true);
    if (folder.isEmpty())
        return false;
    return modAPI::WritePrivateFile(folder + name, record.Encode()).ok;
}

void RecoveryJournal::Remove()
{
    pause.stop();
    sinceFirstChange.invalidate();
    // Only a file of ours goes; whatever else took the name is left for the next start to show.
    if (const QString path = Path(); !path.isEmpty() && QFileInfo(path).isFile() && !QFileInfo(path).isSymLink())
        QFile::remove(path);
}
