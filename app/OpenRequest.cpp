#include "app/OpenRequest.h"

#include "app/modUtility.h"

std::optional<QString> ParseOpenRequest(const QString &request)
{
    static const QString prefix = QStringLiteral("open(");
    if (!StartsWith(request, prefix) || !EndsWith(request, QStringLiteral(")")))
        return std::nullopt;
    return request.mid(prefix.size(), request.size() - prefix.size() - 1);
}
