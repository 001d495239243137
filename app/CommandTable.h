#pragma once

#include "commands/Command.h"

#include <QList>

// Every menu and toolbar command of the program, in menu order: the frame's menus and the
// documents' menus are built from the rows listed for them. To add a command, add its row
// where it belongs in its menu and give it a handler; a toolbar button also takes an entry in
// ToolbarButtons().
const QList<Command> &Commands();

// The main window's toolbar, left to right.
const QList<ToolbarButton> &ToolbarButtons();

// The row named name, or nullptr.
const Command *FindCommand(const QString &name);
