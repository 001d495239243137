#pragma once

#include <QList>
#include <QString>

class frmPad;

// The program's open documents, keyed by the decimal text of their ID, in the order they
// were created.
class OpenDocuments {
public:
    void Add(frmPad *document);
    void Remove(frmPad *document);
    const QList<frmPad *> &All() const { return documents; }
    // The document keyed key, or nullptr.
    frmPad *Find(const QString &key) const;
    bool IsEmpty() const { return documents.isEmpty(); }
    // The open document whose file is path, or nullptr.
    frmPad *WithFile(const QString &path) const;

private:
    QList<frmPad *> documents;
};
