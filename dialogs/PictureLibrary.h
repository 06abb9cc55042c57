#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The two kinds of picture library the player can choose in the interface dialog.
enum class PictureLibraryKind {
    DesktopPictures, // the table backgrounds "DT1" .. "DT7"
    CardFaces,       // the backs "BK1" .. "BK5" and one face per card
};

/// The file names of a kind: "dtop*.dll" or "coloda*.col".
QString LibraryPattern(PictureLibraryKind kind);
/// The picture a library of the kind must hold to be taken: "DT7", the last background, or "BK1", the back
/// that stands in for every other.
QString TestPictureName(PictureLibraryKind kind);
/// Where the file chooser starts: the working folder when it holds a library of that kind (the player's own,
/// where the installed program runs), else the program's folder.
QString ChooserFolder(PictureLibraryKind kind);
// The message, and its title, when a chosen library is not the one its name opens, in the language in use.
struct LibraryPlaceTexts {
    QString Text = QStringLiteral("Library mast be in program folder");
    QString Title = QStringLiteral("Poker");
};

// What keeps a library file from being chosen by its name.
enum class LibraryProblem {
    None,
    NameNotKept,      // the settings file would not give its name back as it is
    NotFoundByName,   // its name opens another file, or none
    Unreadable,       // not a library that opens
    LacksTestPicture, // it opens but lacks TestPictureName
};
/// What keeps the file at that path from being chosen as a library of the kind; None when nothing does.
/// The library is opened and closed again.
LibraryProblem ProblemOf(const QString& path, PictureLibraryKind kind);

// A library file found where the program looks for libraries.
struct LibraryFile {
    QString Name; // the bare file name, as the settings keep it
    QString Path; // where it lies
};
/// Every file of the kind's pattern in the folders libraries are looked up in (ResourceLibrary::Folders),
/// folder by folder in their order, each folder's in the order of their names; a name that lies in several
/// folders comes once for each (only the first opens by that name).
QList<LibraryFile> ListLibraries(PictureLibraryKind kind);

// The texts of the checks of a chosen library, in the language in use; "%s" stands for a file's name, and
// in CopyQuestion the second one for the folder.
struct LibraryCheckTexts {
    QString BadLibrary; // the second line when a library lacks its test picture
    QString UnkeptName; // a name that the settings would not keep
    LibraryPlaceTexts NotInProgramFolder;
    QString CopyQuestion = QStringLiteral("Copy %s to %s to play with it?");
    QString CopyFailed = QStringLiteral("Unable to copy %s");
};

/// Checks the library file the player chose and tells the player why it is refused: the program opens a
/// library by its file name alone, so the file that name opens must be the one chosen (one in the program's
/// folder or, unless the program's folder has one of that name, in the working folder or the player's),
/// it must open, it must hold its kind's test picture, and its name must be one that the settings file
/// gives back as it is (UnkeptName, with the name in place of "%s"). True when the library is accepted.
bool CheckChosenLibrary(const QString& chosenFile, PictureLibraryKind kind, const LibraryCheckTexts& texts);
/// The name under which the library file the player chose can be used, empty when it cannot (the player is
/// told why). A file that its name opens is checked as CheckChosenLibrary checks it. A file elsewhere, whose
/// name opens no other file, is copied into the player's folder when the player says yes to CopyQuestion,
/// and then checked there; a copy that is refused is removed again. Nothing is copied without that yes.
QString AdoptLibraryFile(const QString& chosenFile, PictureLibraryKind kind, const LibraryCheckTexts& texts);
/// True when a file name written to the settings file reads back as the same name: no space at either
/// end, no line break or other control character, not longer than a value the file keeps, and a name the
/// file system gives back as it is.
bool KeptInSettings(const QString& fileName);
/// True when the library of that file name opens and holds its kind's test picture.
bool IsUsableLibrary(const QString& fileName, PictureLibraryKind kind);
/// The libraries to try, in order, when the one in use cannot be loaded: the default one, then the others of
/// the kind's pattern in the folders libraries are looked up in, folder by folder, in the order of their
/// names.
QStringList FallbackLibraries(PictureLibraryKind kind, const QString& defaultName);
