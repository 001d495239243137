#include "editor/OpenDocuments.h"

#include "editor/frmPad.h"
#include "platform/modAPI.h"

namespace OpenDocuments {

namespace {

QList<frmPad *> &Documents()
{
    static QList<frmPad *> documents;
    return documents;
}

} // namespace

void Add(frmPad *document)
{
    Documents().append(document);
}

void Remove(frmPad *document)
{
    Documents().removeAll(document);
}

const QList<frmPad *> &All()
{
    return Documents();
}

frmPad *Find(const QString &key)
{
    for (frmPad *document : Documents()) {
        if (QString::number(document->ID()) == key)
            return document;
    }
    return nullptr;
}

bool IsEmpty()
{
    return Documents().isEmpty();
}

frmPad *WithFile(const QString &path)
{
    for (frmPad *document : Documents()) {
        if (modAPI::SamePath(document->Caption(), path))
            return document;
    }
    return nullptr;
}

} // namespace OpenDocuments
