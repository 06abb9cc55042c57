#include "PaintCopy.h"

#include <cmath>

const QImage& PaintCopy::Of(const QImage& picture) {
    return Of(picture, picture.devicePixelRatio());
}

const QImage& PaintCopy::Of(const QImage& picture, qreal deviceRatio) {
    const qreal pictureRatio = picture.devicePixelRatio();
    const qreal times = deviceRatio / pictureRatio;
    const int factor = times > 1 && times == std::floor(times) ? int(times) : 1;
    // The key changes whenever the picture's pixels change (Qt gives a detached or painted-on picture a
    // new one), so a stale copy is never painted.
    const qint64 key = picture.cacheKey();
    for (const Entry& entry : entries) {
        if (entry.key == key && entry.factor == factor && !entry.image.isNull()) {
            return entry.image;
        }
    }
    Entry& entry = entries[next];
    next = (next + 1) % entries.size();
    entry.key = key;
    entry.factor = factor;
    entry.image = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                    : QImage::Format_RGB32);
    if (factor > 1) {
        entry.image =
            entry.image.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        entry.image.setDevicePixelRatio(pictureRatio * factor);
    }
    return entry.image;
}
