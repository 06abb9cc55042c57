#include "AccessibleControls.h"

#include "Card.h"
#include "ColBtn.h"
#include "OwnerDrawButton.h"
#include "QelLabel.h"
#include "QelPanel.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGroupBox>
#include <QList>
#include <QMouseEvent>
#include <QPointer>

namespace {
// A press from a screen reader arrives inside its request; the click runs afterwards, from the event loop,
// and only when the control is still shown and enabled then, as a click of the mouse would need.
template <typename Control, typename Action> void ClickLater(Control* control, Action action) {
    QMetaObject::invokeMethod(
        control,
        [guard = QPointer<Control>(control), action] {
            if (guard && guard->isVisible() && guard->isEnabled()) {
                action(guard.data());
            }
        },
        Qt::QueuedConnection);
}

class CardAccessible : public QAccessibleWidget {
public:
    explicit CardAccessible(TCustomCard* card) : QAccessibleWidget(card, QAccessible::Graphic) {}

    QAccessible::Role role() const override {
        return Hot() && Hot()->Checkable() ? QAccessible::CheckBox : QAccessible::Graphic;
    }
    QString text(QAccessible::Text kind) const override {
        if (const auto* card = qobject_cast<const TCard*>(widget()); card && kind == QAccessible::Name) {
            return card->ShownSideName();
        }
        if (Hot() && kind == QAccessible::Description) {
            return Hot()->Banner();
        }
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // A card laid aside above or beside the table is out of sight.
        state.offscreen =
            !widget()->parentWidget() || !widget()->parentWidget()->rect().intersects(widget()->geometry());
        if (Hot() && Hot()->Checkable()) {
            state.checkable = true;
            state.checked = !Hot()->Banner().isEmpty();
        }
        return state;
    }
    QStringList actionNames() const override {
        return Hot() && Hot()->Checkable() ? QStringList{toggleAction()} : QStringList();
    }
    void doAction(const QString& action) override {
        if (action == toggleAction() && Hot() && Hot()->Checkable()) {
            ClickLater(Hot(), [](THotCard* card) { card->PerformClick(); });
        }
    }

private:
    THotCard* Hot() const { return qobject_cast<THotCard*>(widget()); }
};

class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(OwnerDrawButton* button) : QAccessibleWidget(button, QAccessible::PushButton) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return Button()->text();
        }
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
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action != pressAction()) {
            return;
        }
        // The label's owner listens to the mouse on it: a press is the click of a hand.
        ClickLater(static_cast<TQelLabel*>(widget()), [](TQelLabel* label) {
            const QPointF centre = QRectF(label->rect()).center();
            const QPointF global = label->mapToGlobal(centre);
            QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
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
        return childCount() > 0 ? QAccessible::Pane : QAccessible::Graphic;
    }
    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty()) {
            if (const auto* group = qobject_cast<const QGroupBox*>(widget()->parentWidget())) {
                text = group->title();
            }
        }
        return text;
    }
};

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
    return nullptr;
}
} // namespace

void InstallAccessibleControls() {
    InstallAccessibleFactory(ControlsFactory);
}

void InstallAccessibleFactory(QAccessible::InterfaceFactory factory) {
    static QList<QAccessible::InterfaceFactory> installed;
    if (!installed.contains(factory)) {
        installed.append(factory);
        QAccessible::installFactory(factory);
    }
}

void NotifyAccessible(QObject* object, QAccessible::Event change) {
    if (QAccessible::isActive()) {
        QAccessibleEvent event(object, change);
        QAccessible::updateAccessibility(&event);
    }
}

void NotifyStateChange(QObject* object, const QAccessible::State& changed) {
    if (QAccessible::isActive()) {
        QAccessibleStateChangeEvent event(object, changed);
        QAccessible::updateAccessibility(&event);
    }
}
