/*
 * Checks and names background numbers: 0 to 9 become kinds, others nothing.
 */
#include "BackgroundKind.h"

std::optional<BackgroundKind> BackgroundKindOf(int number) {
    if (number < 0 || number >= BackgroundKindCount) {
        return std::nullopt;
    }
    return static_cast<BackgroundKind>(number);
}

bool IsPictureKind(BackgroundKind kind) {
    return kind >= BackgroundKind::FirstPicture && kind <= BackgroundKind::LastPicture;
}

QString DesktopPictureName(BackgroundKind kind) {
    // The kind is not checked: Gradient would give "DT8", so callers ask IsPictureKind first.
    return QStringLiteral("DT%1").arg(static_cast<int>(kind));
}
