#pragma once

#include <QList>
#include <QRect>

/// Where a window asked for at `wanted` (its outer frame) goes, given the areas of the screens that windows
/// may take: on the screen nearest to its centre, no larger than that screen's area and wholly inside it.
/// A window that already lies wholly inside one area keeps its place and size exactly; with no area at
/// all it keeps them too.
QRect PlaceOnScreens(const QRect& wanted, const QList<QRect>& availableAreas);
