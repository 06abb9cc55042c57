#pragma once

#include <QList>
#include <QRect>

/// Where a window asked for at `wanted` (its outer frame) goes, given the areas of the screens that windows
/// may take: on the screen nearest to its centre, no larger than that screen's area and wholly inside it.
/// A window that already lies wholly inside one area keeps its place and size exactly; with no area at
/// all it keeps them too.
QRect PlaceOnScreens(const QRect& wanted, const QList<QRect>& availableAreas);

class QWidget;

/// Puts a window's frame at `frameTopLeft` as soon as the window manager has framed it. A window placed
/// while its frame is not yet known lands with its inside at the place meant for the frame, a title bar's
/// height lower; without a window manager no frame comes, and nothing moves.
void KeepFrameAt(QWidget& window, const QPoint& frameTopLeft);
