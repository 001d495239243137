#pragma once

// At start-up: offers, one question each, the unsaved texts that editors no longer running
// left in recovery files. Recover opens the text as a modified document, with its file when
// the recovery file is intact and the file still holds what it held then, else as an
// untitled document (saying why); Discard removes the recovery file. A question closed
// without an answer keeps the file for the next start.
void OfferRecoveredDocuments();
