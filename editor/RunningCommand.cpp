#include "editor/RunningCommand.h"

#include <QList>

namespace {

// One entry per running command; commands nest when a runner's events start another.
QList<const QObject *> &Documents()
{
    static QList<const QObject *> documents;
    return documents;
}

} // namespace

RunningCommand::RunningCommand(const QObject *document)
{
    Documents().append(document);
}

RunningCommand::~RunningCommand()
{
    Documents().removeLast();
}

bool RunningCommand::IsRunning()
{
    return !Documents().isEmpty();
}

bool RunningCommand::IsRunningFor(const QObject *document)
{
    return document != nullptr && Documents().contains(document);
}
