#pragma once

#include "document/DiskWatch.h"

class frmPad;

// The watch on a document's file, with what the document window says and does about a
// change on disk: reload, ask, or tell that the file is gone.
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
};
