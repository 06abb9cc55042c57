#pragma once

#include <QAnyStringView>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <utility>

class QAction;
class QMenu;

// Every control of the windows is made the same way: created in its parent, named with the object name by
// which the handlers, the language switch and the tests find it, and put in its place. `arguments` go to the
// control's constructor before the parent (a caption, an orientation).

/// A new control in `parent` under its object name, where the parent's layout or a layout function puts it.
template <class Control, class... Arguments>
Control* MakeNamed(QWidget* parent, QAnyStringView name, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)..., parent);
    control->setObjectName(name);
    return control;
}

/// A new named control at `bounds` in its parent.
template <class Control, class... Arguments>
Control* MakePlaced(QWidget* parent, QAnyStringView name, const QRect& bounds, Arguments&&... arguments) {
    Control* control = MakeNamed<Control>(parent, name, std::forward<Arguments>(arguments)...);
    control->setGeometry(bounds);
    return control;
}

/// A new named control of a fixed size, for a layout function to move where it belongs.
template <class Control, class... Arguments>
Control* MakeSized(QWidget* parent, QAnyStringView name, const QSize& size, Arguments&&... arguments) {
    Control* control = MakeNamed<Control>(parent, name, std::forward<Arguments>(arguments)...);
    control->resize(size);
    return control;
}

/// A new item at the end of the menu, under its object name and with its Tag.
QAction* AddItem(QMenu* menu, QAnyStringView name, const QString& caption, int tag = 0);
/// A new submenu at the end of the menu, under its object name.
QMenu* AddSubmenu(QMenu* parent, QAnyStringView name, const QString& caption);
