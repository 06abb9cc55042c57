#include "SvgDeck.h"

#include <QPainter>

TSvgDeck::TSvgDeck(const QString& fileName) : renderer(fileName) {}

bool TSvgDeck::IsValid() const {
    return renderer.isValid();
}

bool TSvgDeck::Has(const QString& elementName) const {
    return renderer.elementExists(elementName);
}

QImage TSvgDeck::Render(const QString& elementName, const QSize& size, const QColor& ground) {
    if (!Has(elementName)) {
        return {};
    }
    QImage card(size, QImage::Format_ARGB32_Premultiplied);
    card.fill(ground);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The element's own bounds are mapped onto the whole card, so a deck drawn for another shape is
    // stretched to the size asked for rather than left with empty margins.
    renderer.render(&painter, elementName, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return card.convertToFormat(QImage::Format_RGB888);
}
