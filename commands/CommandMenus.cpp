#include "commands/CommandMenus.h"

#include "app/CommandTable.h"
#include "commands/MenuItem.h"
#include "frame/modAction.h"

#include <QAction>
#include <QMenu>

namespace {

bool ListedIn(const Command &command, bool frame)
{
    return command.windows == CommandWindows::Both
           || command.windows == (frame ? CommandWindows::Frame : CommandWindows::Documents);
}

} // namespace

CommandMenus CommandMenus::Build(QWidget *owner, frmPad *document, const CommandMenus *shared)
{
    CommandMenus built;
    const bool frame = document == nullptr;
    for (const Command &command : Commands()) {
        if (!ListedIn(command, frame))
            continue;
        const QString name = QString::fromLatin1(command.name);
        QMenu *parent = built.menus.value(QString::fromLatin1(command.menu));
        QAction *entry = nullptr;
        switch (command.kind) {
        case CommandKind::Menu: {
            QMenu *menu = parent ? AddSubmenu(parent, command.name, QString::fromLatin1(command.caption))
                                 : MakeMenu(owner, command.name, QString::fromLatin1(command.caption));
            built.menus.insert(name, menu);
            if (parent == nullptr)
                built.bar.append(menu);
            entry = menu->menuAction();
            break;
        }
        case CommandKind::Separator:
            entry = AddMenuSeparator(parent, command.name[0] == '\0' ? nullptr : command.name);
            break;
        case CommandKind::RecentFiles:
            built.recentItems.append(AddMenuSeparator(parent, "mnuRecentFile(0)"));
            for (int index = 1; index <= 5; ++index) {
                const QByteArray itemName = "mnuRecentFile(" + QByteArray::number(index) + ')';
                built.recentItems.append(AddMenuItem(parent, itemName.constData(), QString()));
            }
            for (QAction *item : std::as_const(built.recentItems)) {
                item->setVisible(false);
                built.actions.insert(item->objectName(), item);
            }
            continue;
        case CommandKind::Item:
            entry = command.scope == CommandScope::Program && shared ? shared->Action(name) : nullptr;
            if (entry == nullptr)
                entry = built.MakeAction(owner, command, document);
            parent->addAction(entry);
            break;
        }
        if (!name.isEmpty())
            built.actions.insert(name, entry);
        if (command.shown != CommandShown::Always)
            built.rules.append({entry, command.shown});
    }
    built.Update(frame ? ToolbarState::NoDocument : ToolbarState::Text, false);
    return built;
}

QAction *CommandMenus::MakeAction(QWidget *owner, const Command &command, frmPad *document)
{
    auto *action = new QAction(QString::fromLatin1(command.caption), owner);
    action->setObjectName(QString::fromLatin1(command.name));
    action->setShortcut(QKeySequence(QString::fromLatin1(command.shortcut)));
    action->setCheckable(command.checkable);
    if (command.tooltip[0] != '\0')
        action->setToolTip(QString::fromLatin1(command.tooltip));
    // The toolbar shows the picture; menus stay text only.
    action->setIconVisibleInMenu(false);
    const bool frameCopy = document == nullptr && command.scope == CommandScope::Window;
    if (frameCopy) {
        // The frame's copy of a document command leaves the key to the active document's menu.
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    if (command.handler) {
        QObject::connect(action, &QAction::triggered, action, [handler = command.handler, document, frameCopy] {
            frmPad *target = document ? document : ActiveDocument();
            if (target != nullptr || !frameCopy)
                handler(target);
        });
    }
    return action;
}

QAction *CommandMenus::AddAction(QWidget *owner, const Command &command)
{
    QAction *action = MakeAction(owner, command, nullptr);
    Add(action);
    return action;
}

void CommandMenus::Update(ToolbarState state, bool jspEnabled) const
{
    for (const auto &[entry, rule] : rules)
        entry->setVisible(IsShown(rule, state, jspEnabled));
}
