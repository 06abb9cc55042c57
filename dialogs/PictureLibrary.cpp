/*
 * Decides whether a picture library file can be used under its bare name, and finds the files that
 * could be. ProblemOf holds the checks. CheckChosenLibrary and AdoptLibraryFile both run it and
 * pass its result to TellProblem, which words it for the player. AdoptLibraryFile may first copy
 * the file into the player's folder, then runs the same checks on the copy. ListLibraries walks
 * the lookup folders, and FallbackLibraries builds its list from that. No state is kept between
 * calls: each answer comes from the disk as it is at that moment.
 */
#include "PictureLibrary.h"

#include "Host.h"
#include "ResourceLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The settings file keeps a value up to this many characters.
constexpr qsizetype MaxKeptLength = 2047;

// Compares canonical paths, so links and different spellings of one file count as the same. A
// missing file has an empty canonical path; the first test keeps two missing files from passing as
// equal.
bool SameFile(const QString& left, const QString& right) {
    const QString canonical = QFileInfo(left).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(right).canonicalFilePath();
}

// Fills the first "%s", then looks for the second one only behind the inserted text, so a "%s"
// inside a file name is left alone. With "Copy %s to %s to play with it?" and the name "a%s.col"
// the first is at 5 and the search goes on from 5 + 7 = 12. A text with fewer places takes fewer
// values.
QString FillInTwo(const QString& text, const QString& first, const QString& second) {
    QString filled = text;
    const qsizetype at = filled.indexOf(QStringLiteral("%s"));
    if (at >= 0) {
        filled.replace(at, 2, first);
    }
    const qsizetype next = filled.indexOf(QStringLiteral("%s"), at < 0 ? 0 : at + first.size());
    if (next >= 0) {
        filled.replace(next, 2, second);
    }
    return filled;
}

// Tells the player why a library is refused. The library is closed before a message box waits for him.
void TellProblem(LibraryProblem problem, const QString& fileName, const LibraryCheckTexts& texts) {
    switch (problem) {
    case LibraryProblem::None:
        return;
    case LibraryProblem::NotFoundByName:
    case LibraryProblem::Unreadable:
        // Right after the file chooser closes no window may be active to lend the box its title.
        CurrentHost().ShowTitledMessage(texts.NotInProgramFolder.Title, texts.NotInProgramFolder.Text);
        return;
    case LibraryProblem::LacksTestPicture:
        CurrentHost().ShowMessage(QStringLiteral("file ") + fileName + QLatin1Char('\n') + texts.BadLibrary);
        return;
    case LibraryProblem::NameNotKept:
        // QString::replace changes the string it is called on, so it works on a copy of the
        // constant text.
        CurrentHost().ShowMessage(QString(texts.UnkeptName).replace(QStringLiteral("%s"), fileName));
        return;
    }
}
} // namespace

QString LibraryPattern(PictureLibraryKind kind) {
    return kind == PictureLibraryKind::DesktopPictures ? QStringLiteral("dtop*.dll")
                                                       : QStringLiteral("coloda*.col");
}

QString TestPictureName(PictureLibraryKind kind) {
    return kind == PictureLibraryKind::DesktopPictures ? QStringLiteral("DT7") : QStringLiteral("BK1");
}

QString ChooserFolder(PictureLibraryKind kind) {
    const QDir working = QDir::current();
    const bool holdsLibraries = !working.entryList({LibraryPattern(kind)}, QDir::Files).isEmpty();
    return holdsLibraries ? working.absolutePath() : QCoreApplication::applicationDirPath();
}

LibraryProblem ProblemOf(const QString& path, PictureLibraryKind kind) {
    const QString fileName = QFileInfo(path).fileName();
    // The name is tested first: a name the settings would lose is reported as such wherever the
    // file lies, and AdoptLibraryFile therefore never offers to copy such a file.
    if (!KeptInSettings(fileName)) {
        return LibraryProblem::NameNotKept;
    }
    if (!SameFile(ResourceLibrary::Locate(fileName), path)) {
        return LibraryProblem::NotFoundByName;
    }
    // Opening by name is right only after the comparison above, which has shown that the name
    // leads to the chosen file.
    const std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Open(fileName);
    if (!library) {
        return LibraryProblem::Unreadable;
    }
    return library->HasBitmap(TestPictureName(kind)) ? LibraryProblem::None
                                                     : LibraryProblem::LacksTestPicture;
}

// QDir::Files leaves out folders, pipes and devices that carry a library's name: reading a pipe would wait
// for ever.
QList<LibraryFile> ListLibraries(PictureLibraryKind kind) {
    QList<LibraryFile> files;
    QStringList seenFolders;
    for (const QString& folder : ResourceLibrary::Folders()) {
        const QDir directory(folder);
        const QString canonical = directory.canonicalPath();
        // A folder that does not exist has an empty canonical path. A folder listed twice, perhaps
        // through a link, is read once, at its first place.
        if (canonical.isEmpty() || seenFolders.contains(canonical)) {
            continue;
        }
        seenFolders << canonical;
        for (const QString& name : directory.entryList({LibraryPattern(kind)}, QDir::Files, QDir::Name)) {
            files.append({name, directory.filePath(name)});
        }
    }
    return files;
}

bool KeptInSettings(const QString& fileName) {
    // The empty test must stay first, since front() and back() need at least one character. A name
    // of 2047 characters passes, one of 2048 does not.
    if (fileName.isEmpty() || fileName.size() > MaxKeptLength || fileName.front().isSpace() ||
        fileName.back().isSpace()) {
        return false;
    }
    for (const QChar character : fileName) {
        if (character.category() == QChar::Other_Control) {
            return false;
        }
    }
    return QFile::decodeName(QFile::encodeName(fileName)) == fileName;
}

bool IsUsableLibrary(const QString& fileName, PictureLibraryKind kind) {
    const std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Open(fileName);
    return library && library->HasBitmap(TestPictureName(kind));
}

QStringList FallbackLibraries(PictureLibraryKind kind, const QString& defaultName) {
    QStringList names{defaultName};
    for (const LibraryFile& file : ListLibraries(kind)) {
        // The default name goes in first without any test, and a name found in several folders is
        // taken once. Nothing is opened here, so a listed library may still turn out unusable.
        if (!names.contains(file.Name) && KeptInSettings(file.Name)) {
            names << file.Name;
        }
    }
    return names;
}

bool CheckChosenLibrary(const QString& chosenFile, PictureLibraryKind kind, const LibraryCheckTexts& texts) {
    const LibraryProblem problem = ProblemOf(chosenFile, kind);
    TellProblem(problem, QFileInfo(chosenFile).fileName(), texts);
    return problem == LibraryProblem::None;
}

QString AdoptLibraryFile(const QString& chosenFile, PictureLibraryKind kind, const LibraryCheckTexts& texts) {
    const QString fileName = QFileInfo(chosenFile).fileName();
    const LibraryProblem problem = ProblemOf(chosenFile, kind);
    const QString playerFolder = ResourceLibrary::PlayerFolder();
    // A file that its name opens is used where it lies; so is nothing else but a copy, and only a copy
    // that would be found by that name.
    if (problem != LibraryProblem::NotFoundByName || !ResourceLibrary::Locate(fileName).isEmpty() ||
        playerFolder.isEmpty()) {
        TellProblem(problem, fileName, texts);
        return problem == LibraryProblem::None ? fileName : QString();
    }
    if (!CurrentHost().Confirm(
            FillInTwo(texts.CopyQuestion, fileName, QDir::toNativeSeparators(playerFolder)))) {
        return {};
    }
    const QString copy = QDir(playerFolder).filePath(fileName);
    // QFile::copy refuses to overwrite, so a file already under that name stays as it was and the
    // player gets the CopyFailed message.
    if (!QDir().mkpath(playerFolder) || !QFile::copy(chosenFile, copy)) {
        CurrentHost().ShowMessage(QString(texts.CopyFailed).replace(QStringLiteral("%s"), fileName));
        return {};
    }
    // Where it lies now, a file that does not open is told as damaged, not as lying in the wrong place.
    const LibraryProblem copied = ProblemOf(copy, kind);
    // ProblemOf has closed the library again by now, and the refused copy is removed before the
    // message box waits for an answer.
    if (copied != LibraryProblem::None) {
        QFile::remove(copy);
        TellProblem(copied == LibraryProblem::Unreadable ? LibraryProblem::LacksTestPicture : copied,
                    fileName, texts);
        return {};
    }
    return fileName;
}
