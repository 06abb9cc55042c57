#pragma once

#include <QChar>
#include <QImage>
#include <QString>
#include <QStringList>

/// The image as rows of letters, one letter a pixel as `letter` names it, so that a comparison of small
/// pictures prints which pixels differ.
template <typename Letter> QStringList PixelRows(const QImage& image, Letter letter) {
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            row += QChar(letter(image.pixel(x, y)));
        }
        rows << row;
    }
    return rows;
}
