#pragma once

#include "platform/FileIdentity.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>

// The one watcher of files and folders for every document, so that any number of open
// documents take one inotify instance (a user has 128 by default). A path stays watched
// while anybody wants it; everyone hears of every change and picks their own paths.
class FileWatchHub : public QObject {
    Q_OBJECT
public:
    // The hub of the running application, made when first asked for; nullptr once the
    // application is gone.
    static FileWatchHub *Instance();

    // Wants the file or folder at path watched, once more; Forget undoes one Want.
    void Want(const QString &path);
    void Forget(const QString &path);
    // Puts the watch of a wanted file on the file that has its name now (after a replace by
    // rename, the new one), as long as that is a regular file; false when none is watched.
    bool Follow(const QString &path);

Q_SIGNALS:
    // The file at path, or something in the folder path, changed.
    void Changed(const QString &path);

private:
    explicit FileWatchHub(QObject *parent);

    QFileSystemWatcher watcher;
    QHash<QString, int> wanted;
    QHash<QString, modAPI::FileIdentity> followed; // the file each file watch was put on
};
