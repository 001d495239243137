#pragma once

#include <QList>

// A template menu as the document window builds it: the menu, its submenus, then the items in
// menu order, each naming its submenu ("" for the menu itself).

struct MenuName {
    const char *objectName;
    const char *caption;
};

template <typename Template>
struct TemplateMenuItem {
    Template item;
    const char *objectName;
    int index; // in a control array, else -1
    const char *caption;
    const char *shortcut; // in QKeySequence's portable text; "" for none
    const char *submenu;
};

template <typename Template>
struct TemplateMenu {
    MenuName menu;
    QList<MenuName> submenus;
    QList<TemplateMenuItem<Template>> items;
};
