/*
 * Draws a text with a contrasting halo in a widget that resizes itself to fit, and gives screen
 * readers its name. A change of caption or font measures the text again and repaints, while a
 * change of colour only repaints. Caption and heading together form the spoken name, which the
 * accessible interface reads from the label on request, so the setters only announce that it
 * changed.
 */
#include "TableLabel.h"

#include "AccessibleControls.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace {
// The halo takes one pixel on every side of the text.
constexpr int HaloWidth = 1;

class TableLabelAccessible : public QAccessibleWidget {
public:
    explicit TableLabelAccessible(TableLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? Label()->SpokenText() : QAccessibleWidget::text(kind);
    }

private:
    const TableLabel* Label() const { return static_cast<const TableLabel*>(widget()); }
};

// A null answer leaves other classes to Qt's other factories; the matching name is what makes the
// cast to TableLabel valid.
QAccessibleInterface* TableLabelFactory(const QString& className, QObject* object) {
    return className == QLatin1String("TableLabel")
               ? new TableLabelAccessible(static_cast<TableLabel*>(object))
               : nullptr;
}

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
    // Setting the same text again stops here, so CaptionShown is sent anew only after another
    // caption, even an empty one, came between.
    if (text == caption) {
        return;
    }
    caption = text;
    AutoSize();
    update();
    NotifyAccessible(this, QAccessible::NameChanged);
    if (!caption.isEmpty()) {
        emit CaptionShown(caption);
    }
}

void TableLabel::SetHeading(const QString& text) {
    if (text == heading) {
        return;
    }
    heading = text;
    NotifyAccessible(this, QAccessible::NameChanged);
}

QString TableLabel::SpokenText() const {
    if (heading.isEmpty() || caption.isEmpty()) {
        return heading + caption;
    }
    return heading + QStringLiteral(": ") + caption;
}

void TableLabel::InstallAccessibility() {
    InstallAccessibleFactory(TableLabelFactory);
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

QSize TableLabel::SizeFor(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text) + 2 * HaloWidth, metrics.height() + 2 * HaloWidth};
}

void TableLabel::AutoSize() {
    resize(SizeFor(font(), caption));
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
    // The eight shifted copies come first, so that the text in its own colour lies on top of them.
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
