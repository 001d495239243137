#pragma once

#include <QStringList>

class QMimeData;

// The local files a drop carries, in the order of the drop; empty for a drop of text.
QStringList DroppedFiles(const QMimeData *data);
