#pragma once

#include "document/DocumentFormat.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

// The preview's temporary file: where it goes, what it holds and how the browser is pointed
// at it. Only a file the program wrote is ever replaced or deleted.

// The preview's temporary file beside a document's file: the name with "tmp." put after its
// last "." (index.html gives index.tmp.html, Makefile gives tmp.Makefile).
QString PreviewTempPathBeside(const QString &filePath);

// The temporary file of untitled document id in the per-user temp folder: "temp" + id +
// ".tmp.xml" when text holds "<?xml" in any case, else ".tmp.htm". "" when the folder cannot
// be had.
QString UntitledPreviewPath(int id, const QString &text);

// The preview file's text (CR LF line ends, without the final line break its writer adds):
// the comment naming tempPath, then text, with an "<html>" line first when text holds none
// of "<html>", "<?xml" and "<!doctype" in any case. A text that starts with an XML
// declaration keeps it first, since nothing may come before it in XML.
QString PreviewText(const QString &tempPath, const QString &text);

// Where the browser finds the preview through the server at baseUrl (ending in "/"): baseUrl
// followed by the file's name, percent-encoded.
QUrl PreviewUrl(const QString &tempPath, const QString &baseUrl);

// The permission bits of the preview file of the document whose file is documentPath ("" for
// an untitled one): the group's and others' bits of the document file, never wider, with read
// and write for the owner, who rewrites it; 0600 when there is no file to go by.
int PreviewFileMode(const QString &documentPath);

// Whether bytes are the start of a preview file the program wrote: the "<!--Temporary File ["
// comment, after an optional "<html>" line or XML declaration.
bool IsOwnPreviewFile(const QByteArray &bytes);

// Writes the preview text to path in format (the document's encoding and line breaks),
// atomically, unless path holds something that is not one of our preview files. The file has
// permission bits mode before the text goes in, so the text never lies under wider ones.
// False when nothing was written.
bool WritePreviewFile(const QString &path, const QString &text, DocumentFormat format, int mode);

// Deletes the preview file beside filePath when it is one of ours; anything else stays.
void DeleteOwnPreviewFile(const QString &filePath);
