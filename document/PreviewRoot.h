#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

// What the preview's own origin serves, as a local web server rooted at the folder of the
// page it shows would serve it: the files at or below that folder, and nothing a page must
// not read. The browser's origin rules then keep the rest of the disk away from the page.
class PreviewRoot {
public:
    // A file to send and its Content-Type; no file for a refusal.
    struct Answer {
        std::unique_ptr<QFile> file;
        QByteArray contentType;
    };

    // Rooted at the folder of pagePath, the preview's temporary file.
    explicit PreviewRoot(const QString &pagePath);

    // The folder, ending in "/".
    const QString &Folder() const { return folder; }
    const QString &Page() const { return page; }

    // The file for requestPath, the decoded path of an address below the root ("/" and the
    // names under the folder). Refused: a name starting with "." at any level, before or after
    // symbolic links are followed; a path that links lead out of the folder; the folder itself
    // and any other folder (no listings); anything but a regular file (a FIFO or a device
    // would never answer); another document's preview file. The page is sent as HTML, or as
    // its XML type when its name says XML; every other file by the type its name gives.
    Answer Serve(const QString &requestPath) const;

private:
    QString folder;
    QString page;
    QString realFolder; // symbolic links resolved, ending in "/"; "" when the folder is gone
};
