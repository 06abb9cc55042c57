#include "WindowPlacement.h"

#include <algorithm>

namespace {
// How far a point lies from an area, squared; 0 inside it.
qint64 SquaredDistance(const QPoint& point, const QRect& area) {
    const qint64 dx =
        point.x() < area.left() ? area.left() - point.x() : std::max(0, point.x() - area.right());
    const qint64 dy =
        point.y() < area.top() ? area.top() - point.y() : std::max(0, point.y() - area.bottom());
    return dx * dx + dy * dy;
}
} // namespace

QRect PlaceOnScreens(const QRect& wanted, const QList<QRect>& availableAreas) {
    const bool fits = std::any_of(availableAreas.begin(), availableAreas.end(),
                                  [&wanted](const QRect& area) { return area.contains(wanted); });
    if (fits || availableAreas.isEmpty()) {
        return wanted;
    }
    // A window saved on a screen that is gone, or sized for a larger one, comes back whole onto the nearest.
    const QPoint centre = wanted.center();
    const QRect area = *std::min_element(
        availableAreas.begin(), availableAreas.end(), [&centre](const QRect& left, const QRect& right) {
            return SquaredDistance(centre, left) < SquaredDistance(centre, right);
        });
    const int width = std::min(wanted.width(), area.width());
    const int height = std::min(wanted.height(), area.height());
    const int left = std::clamp(wanted.left(), area.left(), area.left() + area.width() - width);
    const int top = std::clamp(wanted.top(), area.top(), area.top() + area.height() - height);
    return QRect(left, top, width, height);
}
