#pragma once

#include "platform/ProcessRunner.h"

#include <QString>
#include <QStringList>

class frmPad;

// Opens an interactive terminal in folder ("" for the Open dialog's folder), which also
// becomes the program's current folder. The terminal's process id, or 0.
qint64 StartCommandPrompt(const QString &folder, const ProcessRunner &runner = ProcessRunner());

// Starts the terminal program with arguments in folder. Tries the stored "Command Window
// Path", then "x-terminal-emulator", then "xterm", and stores the built-in name that
// started; when none starts, offers to locate the program. The process id, or 0.
qint64 StartTerminal(const QStringList &arguments, const QString &folder, const ProcessRunner &runner = ProcessRunner());

// Where Start Command Prompt opens for a document: the package root of a saved Java
// document, else "" (no document, untitled, Text or Web).
QString CommandPromptFolder(const frmPad *document);
