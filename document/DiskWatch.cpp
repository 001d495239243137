#include "document/DiskWatch.h"

#include "document/FileWatchHub.h"

#include <QFileInfo>

namespace {

// Long enough to take a writer's remove, rename and write as one change.
constexpr int SettleDelay = 150;

} // namespace

DiskWatch::DiskWatch(QObject *parent) : QObject(parent)
{
    settle.setSingleShot(true);
    settle.setInterval(SettleDelay);
    connect(&settle, &QTimer::timeout, this, &DiskWatch::Settled);
    if (FileWatchHub *hub = FileWatchHub::Instance())
        connect(hub, &FileWatchHub::Changed, this, &DiskWatch::Heard);
}

DiskWatch::~DiskWatch()
{
    Stop();
}

void DiskWatch::Watch(const QString &file, const FileSnapshot &recorded)
{
    FileWatchHub *hub = FileWatchHub::Instance();
    // The same file keeps its watches, so the events of a save that recorded it still come
    // and are measured against what it wrote.
    if (file != path) {
        Stop();
        path = file;
        folder = QFileInfo(path).absolutePath();
        if (hub != nullptr) {
            hub->Want(folder);
            hub->Want(path);
        }
    }
    snapshot = recorded;
    confirmed = recorded.file;
    reported = DiskState::Unchanged;
    // A watch stays on the file it was put on: after a replace by rename it moves to the file
    // that now has the name.
    if (hub != nullptr)
        hub->Follow(path);
}

void DiskWatch::Stop()
{
    settle.stop();
    if (FileWatchHub *hub = FileWatchHub::Instance(); hub != nullptr && !path.isEmpty()) {
        hub->Forget(path);
        hub->Forget(folder);
    }
    path.clear();
    folder.clear();
    snapshot = {};
    confirmed = {};
    reported = DiskState::Unchanged;
}

void DiskWatch::Heard(const QString &changed)
{
    if (!path.isEmpty() && (changed == path || changed == folder))
        settle.start();
}

void DiskWatch::Settled()
{
    if (path.isEmpty())
        return;
    if (FileWatchHub *hub = FileWatchHub::Instance())
        hub->Follow(path);
    Q_EMIT Checked(Check());
}

DiskState DiskWatch::Check() const
{
    if (path.isEmpty())
        return DiskState::Unchanged;
    // Reading and hashing a large file at every look costs more than the save it guards: a
    // file that is still the one last found to hold the recorded bytes (same inode, size
    // and times) holds them still. Its identity is taken before it is read, so a change
    // during the reading shows as a new identity next time.
    const modAPI::FileIdentity now = modAPI::IdentifyFile(path);
    if (now.kind == modAPI::FileIdentity::Kind::Regular && now == confirmed)
        return DiskState::Unchanged;
    const DiskState state = snapshot.StateOf(path);
    confirmed = state == DiskState::Unchanged && now.kind == modAPI::FileIdentity::Kind::Regular ? now : modAPI::FileIdentity{};
    return state;
}

DiskWatch::Reaction DiskWatch::React(DiskState state, bool modified)
{
    if (state == reported)
        return Reaction::None;
    reported = state;
    return Decide(state, modified);
}

DiskWatch::Reaction DiskWatch::BeforeSave() const
{
    return Check() == DiskState::Changed ? Reaction::AskOverwrite : Reaction::None;
}

DiskWatch::Reaction DiskWatch::Decide(DiskState state, bool modified)
{
    switch (state) {
    case DiskState::Unchanged:
        return Reaction::None;
    case DiskState::Changed:
        return modified ? Reaction::AskReload : Reaction::Reload;
    case DiskState::Missing:
        return Reaction::ReportMissing;
    }
    return Reaction::None;
}
