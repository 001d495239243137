#include "commands/CommandMenus.h"

#include "commands/MenuItem.h"

#include <QAction>
#include <QMenu>

namespace {

bool ListedIn(const Command &command, bool frame)
{
    return command.windows == CommandWindows::Both
           || command.windows == (frame ? CommandWindows::Frame : CommandWindows::Documents);
}

} // namespace

CommandMenus CommandMenus::Build(QWidget *owner, frmPad *document, const CommandMenus *shared, const CommandSource &source)
{
    CommandMenus built;
    const bool frame = document == nullptr;
    for (const Command &command : source.rows) {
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
            entry = command.IsProgramCommand() && shared ? shared->Action(name) : nullptr;
            if (entry == nullptr)
                entry = MakeAction(owner, command, document, source);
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

QAction *CommandMenus::MakeAction(QWidget *owner, const Command &command, frmPad *document, const CommandSource &source)
{
    auto *action = new QAction(QString::fromLatin1(command.caption), owner);
    action->setObjectName(QString::fromLatin1(command.name));
    action->setShortcut(QKeySequence(QString::fromLatin1(command.shortcut)));
    action->setCheckable(command.checkable);
    if (command.tooltip[0] != '\0')
        action->setToolTip(QString::fromLatin1(command.tooltip));
    // The toolbar shows the picture; menus stay text only.
    action->setIconVisibleInMenu(false);
    if (command.IsProgramCommand()) {
        Frame *frame = &source.frame;
        QObject::connect(action, &QAction::triggered, action, [handler = command.program, frame] { handler(*frame); });
    } else if (document != nullptr) {
        if (command.handler)
            QObject::connect(action, &QAction::triggered, action, [handler = command.handler, document] { handler(*document); });
    } else {
        // The frame's copy of a document command leaves the key to the active document's menu.
        action->setShortcutContext(Qt::WidgetShortcut);
        if (command.handler) {
            QObject::connect(action, &QAction::triggered, action,
                             [handler = command.handler, active = source.activeDocument] {
                                 if (frmPad *target = active())
                                     handler(*target);
                             });
        }
    }
    return action;
}

QAction *CommandMenus::AddAction(QWidget *owner, const Command &command, const CommandSource &source)
{
    QAction *action = MakeAction(owner, command, nullptr, source);
    Add(action);
    return action;
}

void CommandMenus::Update(ToolbarState state, bool jspEnabled) const
{
    for (const auto &[entry, rule] : rules)
        entry->setVisible(IsShown(rule, state, jspEnabled));
}

void CommandMenus::ShowRecentFiles(const QStringList &entries) const
{
    int number = 0;
    for (QAction *item : recentItems) {
        if (number == 0) {
            // The separator stays once shown.
            if (!entries.isEmpty())
                item->setVisible(true);
        } else {
            const bool shown = number <= entries.size();
            item->setVisible(shown);
            if (shown) {
                const QString path = entries.value(number - 1);
                // The path travels in the item's data; the caption doubles "&" so it shows as typed.
                item->setData(path);
                item->setText(QStringLiteral("&") + QString::number(number) + QLatin1Char(' ')
                              + QString(path).replace(QLatin1Char('&'), QStringLiteral("&&")));
            }
        }
        ++number;
    }
}

void CommandMenus::ConnectRecentFiles(const std::function<void(const QString &path)> &open) const
{
    for (QAction *item : recentItems.mid(1))
        QObject::connect(item, &QAction::triggered, item, [item, open] { open(item->data().toString()); });
}
