#pragma once

#include <QList>
#include <QString>

class frmPad;

// The program's open documents, keyed by the decimal text of their ID, in the order they
// were created.
namespace OpenDocuments {

void Add(frmPad *document);
void Remove(frmPad *document);
const QList<frmPad *> &All();
frmPad *Find(const QString &key);
bool IsEmpty();
// The open document whose file is path, or nullptr.
frmPad *WithFile(const QString &path);

} // namespace OpenDocuments
