#include "PaintCopy.h"

const QImage& PaintCopy::Of(const QImage& picture) {
    // The key changes whenever the picture's pixels change (Qt gives a detached or painted-on picture a
    // new one), so a stale copy is never painted.
    const qint64 key = picture.cacheKey();
    for (const Entry& entry : entries) {
        if (entry.key == key && !entry.image.isNull()) {
            return entry.image;
        }
    }
    Entry& entry = entries[next];
    next = (next + 1) % entries.size();
    entry.key = key;
    entry.image = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                    : QImage::Format_RGB32);
    return entry.image;
}
