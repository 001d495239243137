#pragma once

#include "commands/Command.h"

#include <QAction>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QMenu;
class QWidget;

// What built actions act on: the rows to build from, the program's frame, and how to find the
// active document when a frame's copy of a document command is triggered.
struct CommandSource {
    const QList<Command> &rows;
    Frame &frame;
    std::function<frmPad *()> activeDocument;
};

// The menus of one window built from the command table, and its actions by object name.
class CommandMenus {
public:
    // The frame's menus (document nullptr) or a document's, owned by owner. Program commands
    // take the frame's actions from shared when given, so each has one action and one key.
    static CommandMenus Build(QWidget *owner, frmPad *document, const CommandMenus *shared, const CommandSource &source);

    // nullptr for a name the window does not have.
    QAction *Action(const QString &name) const { return actions.value(name); }
    QMenu *Menu(const QString &name) const { return menus.value(name); }
    // The menus of the menu bar, in order.
    const QList<QMenu *> &Bar() const { return bar; }
    // mnuRecentFile(0), the separator, then mnuRecentFile(1) ... (5).
    const QList<QAction *> &RecentItems() const { return recentItems; }

    // Adds an action of the frame's own for a command none of its menus lists (a toolbar button).
    QAction *AddAction(QWidget *owner, const Command &command, const CommandSource &source);
    // Makes an action the window made itself (a toolbar separator) known by its name.
    void Add(QAction *action) { actions.insert(action->objectName(), action); }
    // Shows the entries with a rule for state.
    void Update(ToolbarState state, bool jspEnabled) const;

    // Fills the recent-file items with entries: "&" + n + " " + path. The separator stays
    // once shown.
    void ShowRecentFiles(const QStringList &entries) const;
    // A click on a recent-file item hands its file to open.
    void ConnectRecentFiles(const std::function<void(const QString &path)> &open) const;

private:
    static QAction *MakeAction(QWidget *owner, const Command &command, frmPad *document, const CommandSource &source);

    QList<QMenu *> bar;
    QHash<QString, QAction *> actions;
    QHash<QString, QMenu *> menus;
    QList<QAction *> recentItems;
    QList<std::pair<QAction *, CommandShown>> rules;
};
