#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QWidget;

// A menu item with its control name, caption (with its "&" access key) and shortcut.
QAction *AddMenuItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {});

// A separator with a control name, for the ones whose visibility changes.
QAction *AddMenuSeparator(QMenu *menu, const char *name = nullptr);

// A menu or submenu with its control name and caption; owner keeps it (a top-level menu).
QMenu *MakeMenu(QWidget *owner, const char *name, const QString &caption);
QMenu *AddSubmenu(QMenu *menu, const char *name, const QString &caption);
