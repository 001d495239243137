#include "recovery/LeftBehindRecord.h"

#include "document/DocumentFile.h"
#include "platform/modAPI.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// More than the header of any recovery file takes, a file name of the longest path included.
constexpr qint64 HeaderRoom = 16 * 1024;

} // namespace

LeftBehindRecord::LeftBehindRecord(modAPI::FileClaim held, Condition state, RecoveryRead read)
    : claim(std::move(held)), condition(state), contents(std::move(read))
{
}

qint64 LeftBehindRecord::LargestRecord()
{
    const qint64 document = LargestDocumentFile();
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    return document >= (largest - HeaderRoom) / 2 ? largest : 2 * document + HeaderRoom;
}

std::vector<LeftBehindRecord> LeftBehindRecord::ClaimAll()
{
    using Status = modAPI::FileClaim::Status;
    const QString folder = modAPI::PerUserStateFolder(false);
    if (folder.isEmpty())
        return {};
    const qint64 largest = LargestRecord();
    // Links and special files are listed as well, so that one planted at a recovery file's
    // name is shown, never followed.
    QFileInfoList entries = QDir(folder).entryInfoList({QStringLiteral("*.recovery")}, QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QFileInfo &first, const QFileInfo &second) { return first.lastModified() < second.lastModified(); });
    std::vector<LeftBehindRecord> records;
    for (const QFileInfo &entry : entries) {
        modAPI::FileClaim claim = modAPI::FileClaim::Take(entry.absoluteFilePath());
        if (claim.State() == Status::NotOurFile) {
            records.push_back({std::move(claim), Condition::NotAFile, {}});
            continue;
        }
        if (claim.State() != Status::Claimed)
            continue;
        if (claim.Size() == 0) {
            claim.Remove();
            continue;
        }
        const bool tooLarge = claim.Size() > largest;
        RecoveryRead read = RecoveryRead::Decode(claim.Read(tooLarge ? HeaderRoom : claim.Size()));
        if (modAPI::IsRunning(read.record.process))
            continue; // its editor still keeps it
        if (tooLarge) {
            read.intact = false;
            read.record.text.clear();
        }
        const Condition condition = tooLarge ? Condition::TooLarge : read.intact ? Condition::Intact : Condition::Damaged;
        records.push_back({std::move(claim), condition, std::move(read)});
    }
    return records;
}

bool LeftBehindRecord::Remove()
{
    if (condition == Condition::NotAFile)
        return QFile::remove(claim.Path());
    return claim.Remove();
}
