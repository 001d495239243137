#pragma once

#include "recovery/RecoveryJournal.h"

class frmPad;

// The recovery file of a document window: written while the document has unsaved changes,
// removed once it has none. It hangs on the document and follows it through its signals.
class PadRecovery : public RecoveryJournal {
    Q_OBJECT
public:
    explicit PadRecovery(frmPad *document);

    // The journal of document, or nullptr when it has none.
    static PadRecovery *Of(const frmPad *document);

    // Writes the document's text now when it is modified, else removes the file.
    void WriteNow();

private:
    frmPad *document;
};
