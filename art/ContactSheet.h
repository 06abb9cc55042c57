#pragma once

#include <QImage>
#include <QList>

/// The pictures side by side in rows of the given number of columns on a dark ground, each repeated
/// repeats x repeats times without a gap (2 shows whether a background tiles without a seam).
QImage ContactSheet(const QList<QImage>& pictures, int columns, int repeats);
