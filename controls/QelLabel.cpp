#include "QelLabel.h"

#include <QEvent>
#include <QPalette>

TQelLabel::TQelLabel(QWidget* parent) : QLabel(parent), normalColor(FontColor()) {}

TColor TQelLabel::FontColor() const {
    return FromQColor(palette().color(foregroundRole()));
}

void TQelLabel::SetFontColor(TColor color) {
    QPalette changed = palette();
    changed.setColor(foregroundRole(), ToQColor(color));
    setPalette(changed);
}

// The colour changes below are palette changes themselves; hot is True while they happen, so they never
// replace the remembered normal colour.
void TQelLabel::enterEvent(QEnterEvent* event) {
    hot = true;
    SetFontColor(hotColor);
    QLabel::enterEvent(event);
}

void TQelLabel::leaveEvent(QEvent* event) {
    SetFontColor(normalColor);
    hot = false;
    QLabel::leaveEvent(event);
}

void TQelLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    const bool colourMayHaveChanged =
        event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange;
    if (colourMayHaveChanged && !hot) {
        normalColor = FontColor();
    }
}
