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

private:
    struct Entry {
        qint64 key = 0;
        QImage image;
    };
    std::array<Entry, 2> entries;
    std::size_t next = 0;
};
