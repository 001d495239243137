#include "recovery/PadRecovery.h"

#include "document/EditBuffer.h"
#include "editor/PadDiskWatch.h"
#include "editor/frmPad.h"

PadRecovery::PadRecovery(frmPad *owner) : RecoveryJournal(owner->ID(), owner), document(owner)
{
    connect(&document->Buffer(), &EditBuffer::Changed, this, &RecoveryJournal::Arm);
    connect(this, &RecoveryJournal::Due, this, &PadRecovery::WriteNow);
}

void PadRecovery::WriteNow()
{
    if (!document->Modified()) {
        Remove();
        return;
    }
    const bool hasFile = document->HasFile();
    Write({modAPI::CurrentProcess(), hasFile ? document->Caption() : QString(),
           hasFile ? document->DiskWatcher().Snapshot() : FileSnapshot(), document->Format(), document->Environment(),
           document->Buffer().Text()});
}
