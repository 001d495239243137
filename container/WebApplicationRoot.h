#pragma once

#include <QString>
#include <QUrl>

// Where a page belongs when the servlet container serves it.

// The folder holding the WEB-INF folder of the web application that filePath lies in: the
// nearest such folder at or above the file's own folder whose WEB-INF belongs to this user.
// "" when there is none.
QString WebApplicationFolder(const QString &filePath);

// The folder the container serves filePath's page from: its web application's folder, else
// the file's own folder.
QString WebApplicationRoot(const QString &filePath);

// Whether the preview of the page at filePath goes through the container: a ".jsp" page, or
// any page of a web application, whose root folder belongs to this user.
bool RunsInContainer(const QString &filePath);

// The address of the file at path inside root, under the origin that serves root: each
// folder and the name percent-encoded. An empty URL when path is not inside root.
QUrl AddressInRoot(const QUrl &origin, const QString &root, const QString &path);
