#pragma once

#include "document/DiskWatch.h"
#include "document/DocumentFile.h"
#include "platform/FileIdentity.h"

#include <QTimer>

#include <optional>

class frmPad;

// The watch on a document's file, with what the document window says and does about a
// change on disk: reload, ask, or tell that the file is gone. It says one thing at a time:
// while any modal window is open (its own question, a save's error) it opens no box of its
// own, and looks at the file again once that window has closed.
class PadDiskWatch : public DiskWatch {
    Q_OBJECT
public:
    explicit PadDiskWatch(frmPad *document);

    // Before a save to the document's own file: asks when the file changed on disk since it
    // was read or saved. True when the save may go on.
    bool MayOverwrite();

signals:
    // The file was deleted or moved away; the document keeps its text as modified.
    void FileGone();

private:
    void Act(DiskState state);
    void Reload();

    frmPad *document;
    QTimer recheck; // after a modal window held a notice back
    // Why the last reload failed, and the file as it was then: the watch follows later
    // changes, and says nothing more of the same failure.
    std::optional<DocumentRead::Status> failure;
    modAPI::FileIdentity failedFile;
};
