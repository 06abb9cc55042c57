#pragma once

#include <QAccessible>
#include <QList>

class QAction;
class QMenu;
class QObject;
class QWidget;

// What the program's own controls tell a screen reader. Qt knows nothing of controls that paint themselves,
// so each answers for itself here: its role, its name, its state, and what a press does.
//
// - A card (TCustomCard and its kinds): a picture named after the side it shows (TCard::SetSideNames); a
//   check box while a click marks it (THotCard::SetCheckable), checked while it shows a banner, which is its
//   description. Its press is a click.
// - A button that paints itself (TBtn3d, TColBtn): a push button named by its caption, described by its
//   tooltip (a colour button by its colour); a press clicks it, but only while it is shown and enabled.
// - The hyperlink label: a link named by its text, described by its address; a press is a click on it.
// - A menu item given a spoken name (SetSpokenName): a menu item by that name, its tooltip as its
//   description, checked or not where it can be; a press triggers it. An item that opens a submenu holds
//   the submenu.
// - A popup menu of a window (MarkAsWindowMenu): a popup menu inside its window, holding its items that
//   have spoken names.
// - An item of a TRadioGroup: a radio button that the group names, not the group's caption again.
// - A panel (TQelPanel, TPictPanel): a pane when it holds other controls, else a picture (a preview),
//   named by the captioned group it lies in.

/// Makes the controls above answer for themselves; the first call does it, later ones nothing.
void InstallAccessibleControls();
/// Installs a factory of accessible interfaces once, however often it is asked to.
void InstallAccessibleFactory(QAccessible::InterfaceFactory factory);

/// Gives a menu item the name a screen reader says for it, where its caption would mean nothing read out
/// (the raise menu's "$$" is "Raise 10"); the menu shows the caption still. Set it before the menu is first
/// read.
void SetSpokenName(QAction* item, const QString& name);

/// Makes a window's own popup menu (the raise menu) part of the window to a screen reader, rather than a
/// window of its own; its items need spoken names. Before it is first read.
void MarkAsWindowMenu(QMenu* menu);

/// Makes a plain frame that only holds controls (a row of buttons) a group to a screen reader rather than a
/// frame, which it would take for a window of its own and name after every move. Before it is first read.
void MarkAsGrouping(QWidget* frame);

/// The interface of the child at an index of a list that an interface holds as its children; none outside.
template <typename Child> QAccessibleInterface* ChildAt(const QList<Child*>& children, int index) {
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                 : nullptr;
}
/// Where a child's object stands in such a list; -1 for none.
template <typename Child> int IndexOfChild(const QList<Child*>& children, const QAccessibleInterface* child) {
    return child ? static_cast<int>(children.indexOf(child->object())) : -1;
}

/// Tells a screen reader that something of the object changed, when one listens.
void NotifyAccessible(QObject* object, QAccessible::Event change);
/// Tells a screen reader that some of the object's states changed (those set in `changed`).
void NotifyStateChange(QObject* object, const QAccessible::State& changed);
