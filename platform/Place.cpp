/*
 * Fills menus with named entries, which the menu they join owns and deletes.
 */
#include "Place.h"

#include "Tag.h"

#include <QAction>
#include <QMenu>

QAction* AddItem(QMenu* menu, QAnyStringView name, const QString& caption, int tag) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    SetTag(action, tag);
    return action;
}

QMenu* AddSubmenu(QMenu* parent, QAnyStringView name, const QString& caption) {
    QMenu* menu = parent->addMenu(caption);
    // Names the submenu itself; its menuAction() in the parent stays unnamed.
    menu->setObjectName(name);
    return menu;
}
