#include "SvgDeck.h"

#include <QPainter>

TSvgDeck::TSvgDeck(const QString& fileName) : renderer(fileName) {}

bool TSvgDeck::IsValid() const {
    return renderer.isValid();
}

bool TSvgDeck::Has(const QString& elementName) const {
    return renderer.elementExists(elementName);
}

QSizeF TSvgDeck::Shape(const QString& elementName) const {
    return renderer.transformForElement(elementName).mapRect(renderer.boundsOnElement(elementName)).size();
}

QImage TSvgDeck::Render(const QString& elementName, const QSize& size) {
    return RenderInto(elementName, size, QRectF(QPointF(0, 0), QSizeF(size)));
}

QImage TSvgDeck::RenderFitted(const QString& elementName, const QSize& size) {
    const QSizeF fitted = Shape(elementName).scaled(QSizeF(size), Qt::KeepAspectRatio);
    const QPointF corner((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2);
    return RenderInto(elementName, size, QRectF(corner, fitted));
}

QImage TSvgDeck::RenderInto(const QString& elementName, const QSize& size, const QRectF& bounds) {
    if (!Has(elementName)) {
        return {};
    }
    QImage card(size, QImage::Format_ARGB32_Premultiplied);
    card.fill(Qt::transparent);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, elementName, bounds);
    painter.end();
    return card;
}
