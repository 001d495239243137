#include "app/OpenRequest.h"

#include "settings/modUtility.h"

std::optional<QString> ParseOpenRequest(const QString &request)
{
    static const QString prefix = QStringLiteral("open(");
    if (!StartsWith(request, prefix) || !EndsWith(request, QStringLiteral(")")))
        return std::nullopt;
    return request.mid(prefix.size(), request.size() - prefix.size() - 1);
}
