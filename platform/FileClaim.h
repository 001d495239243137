#pragma once

#include <QByteArray>
#include <QString>

namespace modAPI {

// A regular file of this user's held under an exclusive lock while this process decides
// about it, so that another process taking the same claim meanwhile is told it is busy. The
// lock goes with the claim, or with the process however it ends. Links are never followed.
class FileClaim {
public:
    enum class Status {
        Claimed,
        Busy,       // another process holds it
        Gone,       // nothing at the path, or it was replaced while the claim was taken
        NotOurFile, // a symlink, FIFO, device, socket, folder, or a file of another user
        Unreadable, // it cannot be opened now (no descriptor left, no access): try another time
    };

    static FileClaim Take(const QString &path);

    FileClaim(FileClaim &&other) noexcept;
    FileClaim &operator=(FileClaim &&other) noexcept;
    FileClaim(const FileClaim &) = delete;
    FileClaim &operator=(const FileClaim &) = delete;
    ~FileClaim();

    Status State() const { return status; }
    QString Path() const { return path; }
    // The claimed file's size; -1 without a claim.
    qint64 Size() const { return size; }
    // The first limit bytes of the claimed file (all of it when it is shorter), read from the
    // claimed file itself; empty without a claim or on a read error.
    QByteArray Read(qint64 limit) const;
    // Deletes the claimed file when the path still names it; true when it is gone.
    bool Remove();

private:
    FileClaim(QString path, Status status, int descriptor = -1, qint64 size = -1);

    QString path;
    Status status;
    int descriptor;
    qint64 size;
};

} // namespace modAPI
