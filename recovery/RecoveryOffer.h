#pragma once

// At start-up: offers the unsaved texts that editors no longer running left in recovery
// files, each claimed first so that another editor starting meanwhile does not offer it too.
// An intact file is one question: Recover opens the text as a modified document, with its
// file when the file still holds what it held then (untitled otherwise, saying why, and for
// a text that never had a file); Discard removes the recovery file. The damaged ones, those
// too large to read and anything else at a recovery file's name are listed together in one
// question, whose Recover opens what could be read of the damaged ones as untitled documents.
// A question closed without an answer keeps its files for the next start.
void OfferRecoveredDocuments();
