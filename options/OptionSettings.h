#pragma once

#include "document/DocumentModes.h"
#include "settings/SettingsStore.h"

#include <QString>
#include <QStringList>

// The preferences the Options dialog edits, as it shows them: read from the settings store
// when it opens and turned into the store's changes when it applies.
struct OptionSettings {
    bool nextLine = false;   // Formatting/BraceFormat
    int indent = 0;          // Formatting/Indent: 0 tabs, else spaces
    bool upperCase = false;  // Formatting/HTMLCase
    QStringList directories; // Default Directory/Java, Web, Other, in that order
    bool jspEnabled = false;
    PreviewLayout previewPane = PreviewLayout::None;
    bool altBaseURL = true;
    QString refreshDelay; // the box's digits, "" for 0
    QString defaultExt;   // the combo box's text as typed

    static OptionSettings Read();
    // Every key in the dialog's order. The delay is written as its value; the extension
    // trimmed and with a leading ".", and not at all when it is empty.
    SettingsStore::Changes Changes() const;
};

// The keys of the three Default Directory rows, in list order.
QStringList DefaultDirectoryKeys();

// The formatting samples, lines joined by CR LF, with unit as one indentation level.
QString JavaSample(bool nextLine, const QString &unit);
QString HTMLSample(bool upperCase, const QString &unit);
