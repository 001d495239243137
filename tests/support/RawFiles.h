#pragma once

// Files named by their bytes, through the system calls themselves, so that a name that is
// not UTF-8 reaches the disk as it is (QFile would change it).

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

inline bool WriteBytes(const QByteArray &name, const QByteArray &bytes)
{
    const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool written = file >= 0 && ::write(file, bytes.constData(), bytes.size()) == bytes.size();
    if (file >= 0)
        ::close(file);
    return written;
}

// The whole file; empty when it cannot be read.
inline QByteArray ReadBytes(const QByteArray &name)
{
    QByteArray bytes;
    const int file = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    char chunk[4096];
    for (ssize_t count; file >= 0 && (count = ::read(file, chunk, sizeof chunk)) > 0;)
        bytes.append(chunk, count);
    if (file >= 0)
        ::close(file);
    return bytes;
}

// The names in folder, sorted, without "." and "..".
inline QList<QByteArray> FolderEntries(const QByteArray &folder)
{
    QList<QByteArray> names;
    DIR *listing = ::opendir(folder.constData());
    while (dirent *entry = listing ? ::readdir(listing) : nullptr) {
        if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
            names.append(entry->d_name);
    }
    if (listing)
        ::closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}
