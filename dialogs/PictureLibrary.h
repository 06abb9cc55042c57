#pragma once

#include <QString>
#include <QStringList>

// The two kinds of picture library the player can choose in the interface dialog.
enum class PictureLibraryKind {
    DesktopPictures, // the table backgrounds "DT1" .. "DT7"
    CardFaces,       // the backs "BK1" .. "BK5" and one face per card
};

/// The file names of a kind: "dtop*.dll" or "coloda*.col".
QString LibraryPattern(PictureLibraryKind kind);
/// Where the file chooser starts: the working folder when it holds a library of that kind (the player's own,
/// where the installed program runs), else the program's folder.
QString ChooserFolder(PictureLibraryKind kind);
// The message, and its title, when a chosen library is not the one its name opens, in the language in use.
struct LibraryPlaceTexts {
    QString Text = QStringLiteral("Library mast be in program folder");
    QString Title = QStringLiteral("Poker");
};

/// Checks the library file the player chose and tells the player why it is refused: the program opens a
/// library by its file name alone, so the file that name opens must be the one chosen (one in the program's
/// folder or, unless the program's folder has one of that name, in the working folder), it must open, it
/// must hold its kind's test picture, and its name must be one that the settings file gives back as it is
/// (unkeptNameText, with the name in place of "%s"). True when the library is accepted.
bool CheckChosenLibrary(const QString& chosenFile, PictureLibraryKind kind, const QString& badLibraryText,
                        const QString& unkeptNameText, const LibraryPlaceTexts& notInProgramFolder = {});
/// True when a file name written to the settings file reads back as the same name: no space at either
/// end, no line break or other control character, not longer than a value the file keeps, and a name the
/// file system gives back as it is.
bool KeptInSettings(const QString& fileName);
/// True when the library of that file name opens and holds its kind's test picture.
bool IsUsableLibrary(const QString& fileName, PictureLibraryKind kind);
/// The libraries to try, in order, when the one in use cannot be loaded: the default one, then the others of
/// the kind's pattern in the program's folder and then in the working folder, in the order of their names.
QStringList FallbackLibraries(PictureLibraryKind kind, const QString& defaultName);
