#pragma once

#include <QList>
#include <QString>

// A remembered location that the Options dialog can reset at once, by deleting its key.
struct ResetItem {
    QString caption;
    QString description;
    QString section;
    QString key;
};

// The items in list order.
const QList<ResetItem> &ResetItems();
