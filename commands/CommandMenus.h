#pragma once

#include "commands/Command.h"

#include <QAction>
#include <QHash>
#include <QList>
#include <QString>

class QMenu;
class QWidget;

// The menus of one window built from the command table, and its actions by object name.
class CommandMenus {
public:
    // The frame's menus (document nullptr) or a document's, owned by owner. Program commands
    // take the frame's actions from shared when given, so each has one action and one key.
    static CommandMenus Build(QWidget *owner, frmPad *document, const CommandMenus *shared);

    // nullptr for a name the window does not have.
    QAction *Action(const QString &name) const { return actions.value(name); }
    QMenu *Menu(const QString &name) const { return menus.value(name); }
    // The menus of the menu bar, in order.
    const QList<QMenu *> &Bar() const { return bar; }
    // mnuRecentFile(0), the separator, then mnuRecentFile(1) ... (5).
    const QList<QAction *> &RecentItems() const { return recentItems; }

    // Adds an action of the frame's own for a command none of its menus lists (a toolbar button).
    QAction *AddAction(QWidget *owner, const Command &command);
    // Makes an action the window made itself (a toolbar separator) known by its name.
    void Add(QAction *action) { actions.insert(action->objectName(), action); }
    // Shows the entries with a rule for state.
    void Update(ToolbarState state, bool jspEnabled) const;

private:
    QAction *MakeAction(QWidget *owner, const Command &command, frmPad *document);

    QList<QMenu *> bar;
    QHash<QString, QAction *> actions;
    QHash<QString, QMenu *> menus;
    QList<QAction *> recentItems;
    QList<std::pair<QAction *, CommandShown>> rules;
};
