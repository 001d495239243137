#include "editor/OpenDocuments.h"

#include "editor/frmPad.h"
#include "platform/modAPI.h"

int OpenDocuments::Add(frmPad *document)
{
    documents.append(document);
    return ++lastID;
}

void OpenDocuments::Remove(frmPad *document)
{
    documents.removeAll(document);
}

frmPad *OpenDocuments::Find(const QString &key) const
{
    for (frmPad *document : documents) {
        if (QString::number(document->ID()) == key)
            return document;
    }
    return nullptr;
}

frmPad *OpenDocuments::WithFile(const QString &path) const
{
    for (frmPad *document : documents) {
        if (modAPI::SamePath(document->Caption(), path))
            return document;
    }
    return nullptr;
}

bool OpenDocuments::CommandRunningFor(const QObject *document) const
{
    return document != nullptr && running.contains(document);
}
