#include "TableLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace {
// The halo takes one pixel on every side of the text.
constexpr int HaloWidth = 1;

// Relative luminance of an sRGB colour, as the contrast ratio of text against its background counts it.
double Luminance(const QColor& color) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.red()) + 0.7152 * channel(color.green()) + 0.0722 * channel(color.blue());
}
} // namespace

TableLabel::TableLabel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    AutoSize();
}

void TableLabel::SetCaption(const QString& text) {
    if (text == caption) {
        return;
    }
    caption = text;
    AutoSize();
    update();
}

void TableLabel::SetFontColor(TColor color) {
    fontColor = color;
    update();
}

void TableLabel::SetTextFont(const QFont& value) {
    setFont(value);
    AutoSize();
    update();
}

QColor TableLabel::HaloColor(TColor textColor) {
    const double luminance = Luminance(ToQColor(textColor));
    // Contrast against black is (L + 0.05) / 0.05, against white 1.05 / (L + 0.05).
    return (luminance + 0.05) * (luminance + 0.05) > 0.05 * 1.05 ? Qt::black : Qt::white;
}

void TableLabel::AutoSize() {
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(caption) + 2 * HaloWidth, metrics.height() + 2 * HaloWidth);
}

void TableLabel::paintEvent(QPaintEvent*) {
    if (caption.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const int baseline = HaloWidth + metrics.ascent();
    painter.setPen(HaloColor(fontColor));
    for (int dy = -HaloWidth; dy <= HaloWidth; ++dy) {
        for (int dx = -HaloWidth; dx <= HaloWidth; ++dx) {
            if (dx != 0 || dy != 0) {
                painter.drawText(HaloWidth + dx, baseline + dy, caption);
            }
        }
    }
    painter.setPen(ToQColor(fontColor));
    painter.drawText(HaloWidth, baseline, caption);
}
