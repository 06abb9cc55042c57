#include "OwnerDrawButton.h"

#include <QEvent>

TOwnerDrawButton::TOwnerDrawButton(QWidget* parent) : QPushButton(parent) {}

QSize TOwnerDrawButton::sizeHint() const {
    return size();
}

void TOwnerDrawButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) {
        update();
    }
}
