#pragma once

#include "templates/TemplateMenu.h"

#include <QSet>
#include <QString>
#include <QtTest>

// A template menu's table lists count templates, each once under a name of its own (index
// included), and every submenu an item names is one of the menu's.
template <typename Template>
void CheckTemplateMenu(const TemplateMenu<Template> &menu, int count)
{
    QSet<QString> submenus;
    for (const MenuName &submenu : menu.submenus)
        submenus.insert(QString::fromLatin1(submenu.objectName));
    QSet<int> items;
    QSet<QString> names;
    for (const TemplateMenuItem<Template> &entry : menu.items) {
        items.insert(int(entry.item));
        names.insert(QString::fromLatin1(entry.objectName) + QString::number(entry.index));
        const QString submenu = QString::fromLatin1(entry.submenu);
        QVERIFY2(submenu.isEmpty() || submenus.contains(submenu), entry.objectName);
    }
    QCOMPARE(menu.items.size(), count);
    QCOMPARE(items.size(), count);
    QCOMPARE(names.size(), count);
}
