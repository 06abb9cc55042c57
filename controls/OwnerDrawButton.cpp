/*
 * Lets QPushButton handle each change event, then schedules a repaint when the enabled state or
 * font has changed.
 */
#include "OwnerDrawButton.h"

#include <QEvent>

OwnerDrawButton::OwnerDrawButton(QWidget* parent) : QPushButton(parent) {}

QSize OwnerDrawButton::sizeHint() const {
    return size();
}

void OwnerDrawButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) {
        update();
    }
}
