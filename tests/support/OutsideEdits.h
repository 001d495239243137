#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>

// Changes made to a file by another program, for the tests of how documents notice them.

// Appends bytes, as a log writer or a shell's ">>" does.
inline bool Append(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write(bytes) == bytes.size();
}

// Writes bytes beside path and renames them over it, as editors and version control do.
inline bool ReplaceByRename(const QString &path, const QByteArray &bytes)
{
    const QString temporary = path + QStringLiteral(".new");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0;
}
