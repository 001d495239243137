#pragma once

#include <QByteArray>
#include <QString>

// Whether the jar (zip) file at path lists an entry whose name starts with folder (for
// example "javax/servlet/"), read from the archive's central directory alone. False for
// anything that is not a readable regular file with a sound directory: a damaged or planted
// file never makes the reader go past its bytes.
bool JarHoldsFolder(const QString &path, const QByteArray &folder);
