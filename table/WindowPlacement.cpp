#include "WindowPlacement.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>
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
// A window manager frames a window as it maps it; one that has not done so by then never will.
constexpr int FrameWaitMilliseconds = 3000;
constexpr int FrameLookMilliseconds = 20;

// The frame's margins as the window system knows them now; none before the window exists or is framed.
QMargins FrameMargins(const QWidget& window) {
    return window.windowHandle() != nullptr ? window.windowHandle()->frameMargins() : QMargins();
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

void KeepFrameAt(QWidget& window, const QPoint& frameTopLeft) {
    // Asked now, the margins are known from here on, and a move puts the frame, not the inside, there.
    if (!FrameMargins(window).isNull()) {
        if (window.pos() != frameTopLeft) {
            window.move(frameTopLeft);
        }
        return;
    }
    auto* timer = new QTimer(&window);
    timer->setInterval(FrameLookMilliseconds);
    QTimer::singleShot(FrameWaitMilliseconds, timer, &QObject::deleteLater);
    QObject::connect(timer, &QTimer::timeout, &window, [&window, timer, frameTopLeft] {
        if (!FrameMargins(window).isNull()) {
            window.move(frameTopLeft);
            timer->deleteLater();
        }
    });
    timer->start();
}
