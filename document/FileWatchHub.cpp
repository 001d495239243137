#include "document/FileWatchHub.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

FileWatchHub::FileWatchHub(QObject *parent) : QObject(parent)
{
    connect(&watcher, &QFileSystemWatcher::fileChanged, this, &FileWatchHub::Changed);
    connect(&watcher, &QFileSystemWatcher::directoryChanged, this, &FileWatchHub::Changed);
}

FileWatchHub *FileWatchHub::Instance()
{
    static QPointer<FileWatchHub> hub;
    if (hub.isNull() && QCoreApplication::instance() != nullptr)
        hub = new FileWatchHub(QCoreApplication::instance());
    return hub.data();
}

void FileWatchHub::Want(const QString &path)
{
    if (wanted[path]++ == 0 && QFileInfo(path).isDir())
        watcher.addPath(path);
}

void FileWatchHub::Forget(const QString &path)
{
    const auto found = wanted.find(path);
    if (found == wanted.end() || --*found > 0)
        return;
    wanted.erase(found);
    followed.remove(path);
    if (watcher.files().contains(path) || watcher.directories().contains(path))
        watcher.removePath(path);
}

bool FileWatchHub::Follow(const QString &path)
{
    if (!wanted.contains(path))
        return false;
    const modAPI::FileIdentity now = modAPI::IdentifyFile(path);
    const modAPI::FileIdentity armed = followed.value(path);
    const bool watched = watcher.files().contains(path);
    if (watched && now.device == armed.device && now.inode == armed.inode)
        return true;
    if (watched)
        watcher.removePath(path);
    followed.remove(path);
    if (now.kind != modAPI::FileIdentity::Kind::Regular || !watcher.addPath(path))
        return false;
    followed.insert(path, now);
    return true;
}
