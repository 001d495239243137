#include "app/HandOver.h"

#include "platform/InstanceChannel.h"
#include "platform/PathEncoding.h"

#include <cstdio>

namespace {

void Tell(const char *what, const QString &path)
{
    std::fprintf(stderr, "Korvel: the running editor %s %s\n", what, modAPI::EncodeFileName(path).constData());
}

} // namespace

std::optional<int> HandOverToRunningEditor(const QStringList &paths)
{
    QStringList requests;
    for (const QString &path : paths)
        requests.append(QStringLiteral("open(") + path + QLatin1Char(')'));
    const std::optional<QList<bool>> answers = SendToRunningInstance(requests);
    if (!answers)
        return std::nullopt;
    int result = 0;
    for (qsizetype index = 0; index < paths.size(); ++index) {
        if (index >= answers->size())
            Tell("did not answer for", paths[index]);
        else if (!answers->at(index))
            Tell("refused to open", paths[index]);
        else
            continue;
        result = 1;
    }
    return result;
}
