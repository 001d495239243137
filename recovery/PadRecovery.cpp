#include "recovery/PadRecovery.h"

#include "document/EditBuffer.h"
#include "editor/PadDiskWatch.h"
#include "editor/frmPad.h"

PadRecovery::PadRecovery(frmPad *owner) : RecoveryJournal(owner->ID(), owner), document(owner)
{
    connect(&document->Buffer(), &EditBuffer::Changed, this, &RecoveryJournal::Arm);
    connect(&document->DiskWatcher(), &PadDiskWatch::FileGone, this, &RecoveryJournal::Arm);
    connect(document, &frmPad::Saved, this, &RecoveryJournal::Remove);
    connect(document, &frmPad::Unloaded, this, &RecoveryJournal::Remove);
    connect(this, &RecoveryJournal::Due, this, &PadRecovery::WriteNow);
}

PadRecovery *PadRecovery::Of(const frmPad *document)
{
    return document ? document->findChild<PadRecovery *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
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
