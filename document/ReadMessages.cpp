#include "document/ReadMessages.h"

#include "document/DocumentFile.h"

QString ReadFailureText(const DocumentRead &read, const QString &path)
{
    switch (read.status) {
    case DocumentRead::Status::Read:
        break;
    case DocumentRead::Status::CannotOpen:
        return QStringLiteral("Error opening file: ") + path;
    case DocumentRead::Status::TooLarge:
        return QStringLiteral("The file is too large to open.");
    case DocumentRead::Status::Binary:
        return QStringLiteral("The file is not text (") + read.binaryKind + QStringLiteral("), so it is not opened: ") + path;
    }
    return QString();
}

QString ReadOnlyText(const QString &path)
{
    return QStringLiteral("The file is opened read-only, because saving it would change characters that the editor "
                          "cannot hold: ") + path;
}
