#include "document/DiskWatch.h"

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
    connect(&watcher, &QFileSystemWatcher::fileChanged, &settle, qOverload<>(&QTimer::start));
    connect(&watcher, &QFileSystemWatcher::directoryChanged, &settle, qOverload<>(&QTimer::start));
}

void DiskWatch::Watch(const QString &file, const FileSnapshot &recorded)
{
    // The same file keeps its watches, so the events of a save that recorded it still come
    // and are measured against what it wrote.
    if (file != path) {
        Stop();
        path = file;
        watcher.addPath(QFileInfo(path).absolutePath());
    }
    snapshot = recorded;
    reported = DiskState::Unchanged;
    Arm();
}

void DiskWatch::Stop()
{
    settle.stop();
    if (!watcher.files().isEmpty())
        watcher.removePaths(watcher.files());
    if (!watcher.directories().isEmpty())
        watcher.removePaths(watcher.directories());
    path.clear();
    snapshot = {};
    armed = {};
    reported = DiskState::Unchanged;
}

// A watch stays on the file it was put on: after a replace by rename it is moved to the
// file that now has the name.
void DiskWatch::Arm()
{
    const modAPI::FileIdentity now = modAPI::IdentifyFile(path);
    const bool same = now.device == armed.device && now.inode == armed.inode;
    if (same && watcher.files().contains(path))
        return;
    if (watcher.files().contains(path))
        watcher.removePath(path);
    armed = {};
    if (now.kind == modAPI::FileIdentity::Kind::Regular && watcher.addPath(path))
        armed = now;
}

void DiskWatch::Settled()
{
    if (path.isEmpty())
        return;
    Arm();
    Q_EMIT Checked(Check());
}

DiskState DiskWatch::Check() const
{
    return path.isEmpty() ? DiskState::Unchanged : snapshot.StateOf(path);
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
