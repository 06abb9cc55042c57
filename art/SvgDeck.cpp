/*
 * Draws single named elements of a card deck into images through one QSvgRenderer, which the
 * constructor loads. Render and RenderFitted differ only in the rectangle they pass to RenderInto,
 * where the drawing happens. SvgDeckText works apart from the class and returns the deck's source
 * text.
 */
#include "SvgDeck.h"

#include <QFile>
#include <QPainter>

#include <zlib.h>

namespace {
// The content of gzip-compressed data; empty when it is not complete gzip data.
QByteArray Inflated(const QByteArray& compressed) {
    // Zeroed fields make zlib use its own default allocation functions.
    z_stream stream{};
    // 16 above the window size: a gzip header and trailer around the deflated data.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        return {};
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = uInt(compressed.size());
    QByteArray inflated;
    char chunk[1 << 16];
    int status = Z_OK;
    // Each round fills at most one chunk. Z_OK means there may be more; complete data ends with
    // Z_STREAM_END, while truncated or empty input ends the loop with an error status once no
    // progress is possible.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        inflated.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
    }
    inflateEnd(&stream);
    // Output gathered before an error is dropped, so a caller never gets half a deck.
    return status == Z_STREAM_END ? inflated : QByteArray();
}
} // namespace

SvgDeck::SvgDeck(const QString& fileName) : renderer(fileName) {}

SvgDeck::SvgDeck(const QByteArray& text) : renderer(text) {}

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
    // A shape of 100 x 150 fitted into 100 x 100 becomes about 66.7 x 100, and its corner lies at
    // about (16.7, 0), which leaves equal margins left and right.
    const QSizeF fitted = Shape(elementName).scaled(QSizeF(size), Qt::KeepAspectRatio);
    const QPointF corner((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2);
    return RenderInto(elementName, size, QRectF(corner, fitted));
}

QImage SvgDeck::RenderInto(const QString& elementName, const QSize& size, const QRectF& bounds) {
    if (!Has(elementName)) {
        return {};
    }
    QImage card(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so without this fill the parts the element doesn't cover
    // would show garbage.
    card.fill(Qt::transparent);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, elementName, bounds);
    painter.end();
    return card;
}

QByteArray SvgDeckText(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray content = file.readAll();
    // The two leading bytes that mark gzip data decide, not the file's extension; other content is
    // returned unchanged.
    return content.startsWith("\x1f\x8b") ? Inflated(content) : content;
}
