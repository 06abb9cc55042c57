#pragma once

#include <QImage>
#include <array>
#include <cstddef>

// Pictures are kept in 24 bits (or red, green, blue and alpha bytes) for their pixel work. The raster
// painter draws those formats through its generic path, converting every line again at each paint and
// handing the lines of a larger picture to worker threads. A PaintCopy keeps a picture converted once to
// the screen's own format (32-bit, premultiplied where it has transparent parts) until the picture changes.
// It remembers the last two pictures, so a card turning between its face and its back converts neither
// again.
class PaintCopy {
public:
    /// The picture in a format the painter copies directly; the same pixels, alpha and pixel ratio.
    const QImage& Of(const QImage& picture);
    /// The same, and for a screen of a whole deviceRatio that is a multiple of the picture's own, each
    /// pixel repeated to a block of device pixels: the painter then copies it row by row where it would
    /// otherwise scale it at every paint. Other ratios leave the picture's pixel ratio as it is.
    const QImage& Of(const QImage& picture, qreal deviceRatio);

private:
    struct Entry {
        qint64 key = 0;
        int factor = 1;
        QImage image;
    };
    std::array<Entry, 2> entries;
    std::size_t next = 0;
};
