/*
 * Lays pictures out in a grid of equal cells, each large enough for the biggest picture with its
 * repeats, so pictures of mixed sizes still line up.
 */
#include "ContactSheet.h"

#include <QPainter>

#include <algorithm>

QImage ContactSheet(const QList<QImage>& pictures, int columns, int repeats) {
    constexpr int gap = 6;
    int cellWidth = 1;
    int cellHeight = 1;
    for (const QImage& picture : pictures) {
        cellWidth = std::max(cellWidth, picture.width() * repeats);
        cellHeight = std::max(cellHeight, picture.height() * repeats);
    }
    // Rounds up so that a part-filled last row counts: 7 pictures in 3 columns take 3 rows. The
    // column count must be at least 1.
    const int rows = (int(pictures.size()) + columns - 1) / columns;
    // An empty list still gets one blank row.
    QImage sheet(gap + columns * (cellWidth + gap), gap + std::max(rows, 1) * (cellHeight + gap),
                 QImage::Format_RGB888);
    sheet.fill(QColor(24, 24, 28));
    QPainter painter(&sheet);
    for (int index = 0; index < pictures.size(); ++index) {
        const QImage& picture = pictures[index];
        const int left = gap + (index % columns) * (cellWidth + gap);
        const int top = gap + (index / columns) * (cellHeight + gap);
        for (int row = 0; row < repeats; ++row) {
            for (int column = 0; column < repeats; ++column) {
                painter.drawImage(left + column * picture.width(), top + row * picture.height(), picture);
            }
        }
    }
    return sheet;
}
