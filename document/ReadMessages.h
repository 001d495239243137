#pragma once

#include <QString>

struct DocumentRead;

// What the user is told when reading path gave no document; "" when it did.
QString ReadFailureText(const DocumentRead &read, const QString &path);
// What the user is told when path opens read-only.
QString ReadOnlyText(const QString &path);
