/*
 * Lets self-painting controls and certain marked Qt objects answer a screen reader. Once
 * InstallAccessibleControls has run, Qt passes ControlsFactory an object with a class name and
 * gets back an adapter, or null to leave the object to Qt's own handling. The adapters hold no
 * copy of role, name or state: they read the live control at each question. Dynamic properties set
 * by MarkAsGrouping, MarkAsWindowMenu and SetSpokenName pick out plain Qt objects, so they must be
 * set before the object is first asked about. Presses run later through ClickLater, while the
 * Notify functions carry changes the other way, to the reader.
 */
#include "AccessibleControls.h"

#include "Card.h"
#include "ColBtn.h"
#include "OwnerDrawButton.h"
#include "QelLabel.h"
#include "QelPanel.h"
#include "RadioGroup.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QList>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>

namespace {
// The setters at the end write these dynamic properties and the factory and adapters read them
// back; sharing the constants keeps the two sides on the same key, since a mistyped property name
// would fail silently.
constexpr const char* SpokenNameProperty = "spokenName";
constexpr const char* GroupingProperty = "groupsControls";
constexpr const char* WindowMenuProperty = "menuOfItsWindow";

// A press from a screen reader arrives inside its request; the click runs afterwards, from the event loop,
// and only when the control is still shown and enabled then, as a click of the mouse would need.
template <typename Control, typename Action> void ClickLater(Control* control, Action action) {
    // The control is also the context object, so Qt drops the queued call if the control is
    // destroyed first. The template takes widgets and QAction alike because both have isVisible
    // and isEnabled.
    QMetaObject::invokeMethod(
        control,
        [guard = QPointer<Control>(control), action] {
            if (guard && guard->isVisible() && guard->isEnabled()) {
                action(guard.data());
            }
        },
        Qt::QueuedConnection);
}

// Serves TCustomCard and its subclasses. What a card can answer depends on its real class, found
// by casting at each question, and on whether it is checkable at that moment.
class CardAccessible : public QAccessibleWidget {
public:
    explicit CardAccessible(TCustomCard* card) : QAccessibleWidget(card, QAccessible::Graphic) {}

    QAccessible::Role role() const override {
        return Hot() && Hot()->Checkable() ? QAccessible::CheckBox : QAccessible::Graphic;
    }
    QString text(QAccessible::Text kind) const override {
        // A TCard is named by the side it shows even if an accessible name was set on the widget;
        // another kind of card falls through to Qt's name.
        if (const auto* card = qobject_cast<const TCard*>(widget()); card && kind == QAccessible::Name) {
            return card->ShownSideName();
        }
        if (Hot() && kind == QAccessible::Description) {
            return Hot()->Banner();
        }
        return QAccessibleWidget::text(kind);
    }
    // The card counts as off screen when its rectangle shares no pixel with its parent's. At x =
    // -100 with a width of 71 it ends at -30, left of a parent that starts at 0, so it is off
    // screen; at x = -50 it ends at 20 and is not. A card without a parent is off screen too.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // A card laid aside above or beside the table is out of sight.
        state.offscreen =
            !widget()->parentWidget() || !widget()->parentWidget()->rect().intersects(widget()->geometry());
        if (Hot() && Hot()->Checkable()) {
            state.checkable = true;
            // The banner doubles as the check mark, so whoever changes the banner of a checkable
            // card changes its checked state as well.
            state.checked = !Hot()->Banner().isEmpty();
        }
        return state;
    }
    QStringList actionNames() const override {
        return Hot() && Hot()->Checkable() ? QStringList{toggleAction()} : QStringList();
    }
    void doAction(const QString& action) override {
        // The request may name an action that is no longer offered, so checkability is tested
        // again here. ClickLater repeats the tests for shown and enabled, not this one.
        if (action == toggleAction() && Hot() && Hot()->Checkable()) {
            ClickLater(Hot(), [](THotCard* card) { card->PerformClick(); });
        }
    }

private:
    // Null for a card that is not a THotCard, which is why each use tests the result first.
    THotCard* Hot() const { return qobject_cast<THotCard*>(widget()); }
};

class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(OwnerDrawButton* button) : QAccessibleWidget(button, QAccessible::PushButton) {}

    QString text(QAccessible::Text kind) const override {
        // A name set explicitly on the widget wins; the caption stands in when there is none.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return Button()->text();
        }
        // A colour button is described by its colour in hexadecimal, pure red as "#ff0000". This
        // has to come before the fallback below, which would give the tooltip instead.
        if (const auto* colour = qobject_cast<const TColBtn*>(widget());
            colour && kind == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
            return ToQColor(colour->BtnColor()).name();
        }
        // The description is the tooltip, which tells the button's keys.
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = Button()->isDown();
        state.defaultButton = Button()->isDefault();
        return state;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // Press goes ahead of the actions Qt offers, such as setting the focus, and is left out
        // while a press would do nothing.
        if (widget()->isVisible() && widget()->isEnabled()) {
            names.prepend(pressAction());
        }
        return names;
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            ClickLater(Button(), [](OwnerDrawButton* button) { button->click(); });
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    // The cast needs no check because the factory makes this adapter for OwnerDrawButton and its
    // subclasses alone.
    OwnerDrawButton* Button() const { return static_cast<OwnerDrawButton*>(widget()); }
};

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(TQelLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        const auto* label = static_cast<const TQelLabel*>(widget());
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return label->text();
        }
        if (kind == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
            return label->Addres;
        }
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    // Replaces Qt's list rather than adding to it, so setting the focus is not offered, and
    // doAction ignores names other than press.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action != pressAction()) {
            return;
        }
        // The label's owner listens to the mouse on it: a press is the click of a hand.
        ClickLater(static_cast<TQelLabel*>(widget()), [](TQelLabel* label) {
            // Computed when the click runs, not when it was asked for, so a label moved or resized
            // in between is still hit in its middle: for a label of 100 by 20 that is (50, 10).
            const QPointF centre = QRectF(label->rect()).center();
            const QPointF global = label->mapToGlobal(centre);
            QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            // The fifth argument is the buttons still held after the event: the left one after the
            // press, none after the release. Both events are delivered synchronously, so they can
            // live on the stack.
            QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QCoreApplication::sendEvent(label, &press);
            QCoreApplication::sendEvent(label, &release);
        });
    }
};

class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

    QAccessible::Role role() const override {
        // Asked anew each time, so a panel turns from picture to pane as soon as it gets a child
        // that Qt counts.
        return childCount() > 0 ? QAccessible::Pane : QAccessible::Graphic;
    }
    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty()) {
            // Just the direct parent is looked at; a panel nested deeper in the group box stays
            // unnamed.
            if (const auto* group = qobject_cast<const QGroupBox*>(widget()->parentWidget())) {
                text = group->title();
            }
        }
        return text;
    }
};

// An item of a captioned group of radio buttons. Qt labels every control of a captioned group box by the
// box's caption, so a screen reader said the caption twice on coming into the group (once for the group,
// once as the item's label) and again on every arrow; the group alone names itself here.
class RadioItemAccessible : public QAccessibleWidget {
public:
    explicit RadioItemAccessible(QRadioButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            // Works on a copy, since remove and trimmed must not touch the button's own caption: "
            // &Ten " is read as "Ten".
            return QString(Button()->text()).remove(QLatin1Char('&')).trimmed();
        }
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        return state;
    }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        // Drops the group box as a label and keeps the other relations, for example a separate
        // QLabel whose buddy is this button.
        found.removeIf([group = widget()->parentWidget()](const auto& relation) {
            return relation.second == QAccessible::Label && relation.first->object() == group;
        });
        return found;
    }
    QStringList actionNames() const override {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == toggleAction()) {
            // Clicking, rather than setting the checked state, keeps the button's usual signals
            // and the exclusive choice within the group.
            ClickLater(Button(), [](QRadioButton* button) { button->click(); });
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QRadioButton* Button() const { return static_cast<QRadioButton*>(widget()); }
};

// A menu item whose caption means nothing read out (the raise menu's "$$"): named by SetSpokenName.
class MenuItemAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit MenuItemAccessible(QAction* item) : QAccessibleObject(item) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The action interface is the second base class, so its address differs from that of the
        // object. The cast must happen before the pointer becomes void*, or the caller would use
        // the wrong part of the object.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Menu()); }
    // An item that opens a submenu holds it, as Qt's own items do; the submenu names the item its parent.
    int childCount() const override { return Item()->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && Item()->menu() ? QAccessible::queryAccessibleInterface(Item()->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && Item()->menu() && child->object() == Item()->menu() ? 0 : -1;
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return Item()->property(SpokenNameProperty).toString();
        case QAccessible::Description:
            return Item()->toolTip();
        case QAccessible::Accelerator:
            return Item()->shortcut().toString(QKeySequence::NativeText);
        default:
            return QString();
        }
    }
    QAccessible::State state() const override {
        // Built from nothing, because QAccessibleObject supplies no state of its own to start
        // from.
        QAccessible::State state;
        const QMenu* menu = Menu();
        state.focusable = true;
        state.selectable = true;
        // An action cannot hold the keyboard focus; being the highlighted entry of its menu counts
        // as focus and as selection.
        state.focused = menu && menu->activeAction() == Item();
        state.selected = state.focused;
        state.disabled = !Item()->isEnabled();
        // An item in a closed menu, or in no menu at all, is invisible even if the action itself
        // is set visible.
        state.invisible = !Item()->isVisible() || !menu || !menu->isVisible();
        // A check mark is heard as "checked"; the bridge tells no "checkable", so an item without one is
        // heard by its name alone.
        state.checkable = Item()->isCheckable();
        state.checked = Item()->isChecked();
        return state;
    }
    QRect rect() const override {
        const QMenu* menu = Menu();
        if (!menu) {
            return {};
        }
        // The geometry is relative to the menu and the reader wants screen coordinates: an item at
        // (4, 30) in a menu at (300, 200) is reported at (304, 230).
        const QRect inMenu = menu->actionGeometry(Item());
        return inMenu.translated(menu->mapToGlobal(QPoint()));
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && Item()->isEnabled()) {
            ClickLater(Item(), [](QAction* item) { item->trigger(); });
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAction* Item() const { return static_cast<QAction*>(object()); }
    QMenu* Menu() const {
        // An action can be attached to several objects, such as a toolbar and a menu; the first
        // menu found is taken as its owner, and null means it is in none.
        for (QObject* owner : Item()->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(owner)) {
                return menu;
            }
        }
        return nullptr;
    }
};

// A popup menu of a window (the raise menu): Qt makes it a window of its own to a screen reader, which
// then says the window it came from when that window is told active again as the menu opens. It belongs to
// its window here, as a menu bar's menus do, and holds its items.
class WindowMenuAccessible : public QAccessibleWidget {
public:
    explicit WindowMenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(widget()->parentWidget());
    }
    int childCount() const override { return static_cast<int>(Items().size()); }
    // Child indexes count the filtered list, not the menu's rows: with an unnamed separator in the
    // second row, the item in the third has index 1. childCount, child and indexOfChild must keep
    // using the same list to agree.
    QAccessibleInterface* child(int index) const override { return ChildAt(Items(), index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return IndexOfChild(Items(), child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QMenu* menu = static_cast<QMenu*>(widget());
        // The point comes in screen coordinates, while actionAt expects them relative to the menu.
        QAction* item = menu->actionAt(menu->mapFromGlobal(QPoint(x, y)));
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }

private:
    // The items a screen reader is told of: those given a spoken name.
    QList<QAction*> Items() const {
        QList<QAction*> items = widget()->actions();
        items.removeIf([](const QAction* item) { return !item->property(SpokenNameProperty).isValid(); });
        return items;
    }
};

// Qt asks with the object's own class name first and then with those of its base classes until an
// interface is returned, so "TCustomCard" also catches its subclasses. Names of stock Qt classes
// need a second test, or every frame, radio button, menu and action in the program would be taken
// over.
QAccessibleInterface* ControlsFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TCustomCard")) {
        return new CardAccessible(static_cast<TCustomCard*>(object));
    }
    if (className == QLatin1String("OwnerDrawButton")) {
        return new ButtonAccessible(static_cast<OwnerDrawButton*>(object));
    }
    if (className == QLatin1String("TQelLabel")) {
        return new LinkAccessible(static_cast<TQelLabel*>(object));
    }
    if (className == QLatin1String("TQelPanel") || className == QLatin1String("TPictPanel")) {
        return new PanelAccessible(static_cast<QWidget*>(object));
    }
    if (className == QLatin1String("QFrame") && object->property(GroupingProperty).toBool()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    }
    if (className == QLatin1String("QRadioButton") && qobject_cast<TRadioGroup*>(object->parent())) {
        return new RadioItemAccessible(static_cast<QRadioButton*>(object));
    }
    if (className == QLatin1String("QMenu") && object->property(WindowMenuProperty).toBool()) {
        return new WindowMenuAccessible(static_cast<QMenu*>(object));
    }
    // Tests that the property exists, not that it has text, so an item given an empty name still
    // gets this adapter.
    if (className == QLatin1String("QAction") && object->property(SpokenNameProperty).isValid()) {
        return new MenuItemAccessible(static_cast<QAction*>(object));
    }
    return nullptr;
}
} // namespace

void InstallAccessibleControls() {
    InstallAccessibleFactory(ControlsFactory);
}

void InstallAccessibleFactory(QAccessible::InterfaceFactory factory) {
    // Lives as long as the program and is shared by all callers, so each distinct factory function
    // is passed on to Qt once.
    static QList<QAccessible::InterfaceFactory> installed;
    if (!installed.contains(factory)) {
        installed.append(factory);
        QAccessible::installFactory(factory);
    }
}

// Qt keeps the interface it first made for an object, so marking a frame after that has no effect
// on how it is read.
void MarkAsGrouping(QWidget* frame) {
    frame->setProperty(GroupingProperty, true);
}

void MarkAsWindowMenu(QMenu* menu) {
    menu->setProperty(WindowMenuProperty, true);
}

void SetSpokenName(QAction* item, const QString& name) {
    item->setProperty(SpokenNameProperty, name);
}

void NotifyAccessible(QObject* object, QAccessible::Event change) {
    // Skips building the event when no assistive tool is listening.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(object, change);
        QAccessible::updateAccessibility(&event);
    }
}

// The set bits say which states changed, not their new values; a reader learns those from the
// adapter's state(), so the control must already be in its new state when this is called.
void NotifyStateChange(QObject* object, const QAccessible::State& changed) {
    if (QAccessible::isActive()) {
        QAccessibleStateChangeEvent event(object, changed);
        QAccessible::updateAccessibility(&event);
    }
}
