#include "PictureLibrary.h"

#include "Host.h"
#include "ResourceLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// The last background and the first back: a library that has them is taken to be complete.
QString TestBitmapName(PictureLibraryKind kind) {
    return kind == PictureLibraryKind::DesktopPictures ? QStringLiteral("DT7") : QStringLiteral("BK1");
}

enum class Verdict { Accepted, NotFound, LacksTestBitmap };

bool SameFile(const QString& left, const QString& right) {
    const QString canonical = QFileInfo(left).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(right).canonicalFilePath();
}

Verdict Examine(const QString& chosenFile, PictureLibraryKind kind) {
    const QString fileName = QFileInfo(chosenFile).fileName();
    if (!SameFile(ResourceLibrary::Locate(fileName), chosenFile)) {
        return Verdict::NotFound;
    }
    const std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Open(fileName);
    if (!library) {
        return Verdict::NotFound;
    }
    return library->HasBitmap(TestBitmapName(kind)) ? Verdict::Accepted : Verdict::LacksTestBitmap;
}
} // namespace

QString LibraryPattern(PictureLibraryKind kind) {
    return kind == PictureLibraryKind::DesktopPictures ? QStringLiteral("dtop*.dll")
                                                       : QStringLiteral("coloda*.col");
}

QString ChooserFolder(PictureLibraryKind kind) {
    const QDir working = QDir::current();
    const bool holdsLibraries = !working.entryList({LibraryPattern(kind)}, QDir::Files).isEmpty();
    return holdsLibraries ? working.absolutePath() : QCoreApplication::applicationDirPath();
}

bool CheckChosenLibrary(const QString& chosenFile, PictureLibraryKind kind, const QString& badLibraryText,
                        const LibraryPlaceTexts& notInProgramFolder) {
    const QString fileName = QFileInfo(chosenFile).fileName();
    // The library is closed before a message box waits for the player.
    switch (Examine(chosenFile, kind)) {
    case Verdict::Accepted:
        return true;
    case Verdict::NotFound:
        // Right after the file chooser closes no window may be active to lend the box its title.
        CurrentHost().ShowTitledMessage(notInProgramFolder.Title, notInProgramFolder.Text);
        return false;
    case Verdict::LacksTestBitmap:
        CurrentHost().ShowMessage(QStringLiteral("file ") + fileName + QLatin1Char('\n') + badLibraryText);
        return false;
    }
    return false;
}
