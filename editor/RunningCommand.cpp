#include "editor/RunningCommand.h"

#include "editor/OpenDocuments.h"

RunningCommand::RunningCommand(OpenDocuments &documents, const QObject *document) : documents(documents)
{
    documents.running.append(document);
}

RunningCommand::~RunningCommand()
{
    documents.running.removeLast();
}
