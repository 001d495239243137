#pragma once

#include <QByteArray>
#include <QString>

// The preview's temporary file beside a document's file: the name with "tmp." put after its
// last "." (index.html gives index.tmp.html, Makefile gives tmp.Makefile).
QString PreviewTempPathBeside(const QString &filePath);

// Whether bytes are the start of a preview file the program wrote: the "<!--Temporary File ["
// comment, after an optional "<html>" line. Only such a file is ever replaced or deleted.
bool IsOwnPreviewFile(const QByteArray &bytes);

// Deletes the preview file beside filePath when it is one of ours; anything else stays.
void DeleteOwnPreviewFile(const QString &filePath);
