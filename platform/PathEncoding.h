#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

class QUrl;

namespace modAPI {

// File names are bytes; the program holds them as QString. The valid UTF-8 of a name reads as
// its characters and every other byte b as the lone surrogate U+DC00 + b, which no valid UTF-8
// gives, so each name converts back to exactly its own bytes. Qt 6 reads names as UTF-8 only,
// turning other bytes into U+FFFD, so a name that holds such a byte must reach the system
// through EncodeFileName, never through QFile, QFileInfo, QSaveFile or QDir.
QString DecodeFileName(QByteArrayView name);
QByteArray EncodeFileName(QStringView name);

// Whether name holds a byte that is not part of valid UTF-8.
bool HoldsRawBytes(QStringView name);

// The file a local file URL names, its percent-encoded bytes kept as they are
// (QUrl::toLocalFile makes U+FFFD of the ones that are not UTF-8).
QString LocalFileOfUrl(const QUrl &url);

} // namespace modAPI
