#pragma once

#include <QString>

// The two kinds of picture library the player can choose in the interface dialog.
enum class PictureLibraryKind {
    DesktopPictures, // the table backgrounds "DT1" .. "DT7"
    CardFaces,       // the backs "BK1" .. "BK5" and one face per card
};

/// Checks a library the player chose, opened by its file name alone, and tells the player why it is refused:
/// it must open and hold its kind's test picture. True when the library is accepted.
bool CheckChosenLibrary(const QString& fileName, PictureLibraryKind kind, const QString& badLibraryText);
