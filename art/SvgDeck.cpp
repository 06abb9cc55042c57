#include "SvgDeck.h"

#include <QPainter>

SvgDeck::SvgDeck(const QString& fileName) : renderer(fileName) {}

bool SvgDeck::IsValid() const {
    return renderer.isValid();
}

bool SvgDeck::Has(const QString& elementName) const {
    return renderer.elementExists(elementName);
}

QSizeF SvgDeck::Shape(const QString& elementName) const {
    return renderer.transformForElement(elementName).mapRect(renderer.boundsOnElement(elementName)).size();
}

QImage SvgDeck::Render(const QString& elementName, const QSize& size) {
    return RenderInto(elementName, size, QRectF(QPointF(0, 0), QSizeF(size)));
}

QImage SvgDeck::RenderFitted(const QString& elementName, const QSize& size) {
    const QSizeF fitted = Shape(elementName).scaled(QSizeF(size), Qt::KeepAspectRatio);
    const QPointF corner((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2);
    return RenderInto(elementName, size, QRectF(corner, fitted));
}

QImage SvgDeck::RenderInto(const QString& elementName, const QSize& size, const QRectF& bounds) {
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
