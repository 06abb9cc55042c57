#pragma once

#include <QRect>

// A rectangle as the desktop gives it: left, top, right, bottom, with right and bottom exclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    /// Right minus left.
    constexpr int Width() const { return Right - Left; }
    /// Bottom minus top.
    constexpr int Height() const { return Bottom - Top; }
    /// Grown by dx on the left and the right and by dy on the top and the bottom; negative amounts shrink.
    constexpr TRect Inflated(int dx, int dy) const { return {Left - dx, Top - dy, Right + dx, Bottom + dy}; }
    /// Moved by dx to the right and dy down.
    constexpr TRect Offset(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    /// The same pixels as a QRect (whose right and bottom are inclusive).
    QRect ToQRect() const { return QRect(Left, Top, Width(), Height()); }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};
