#include "PictureLibrary.h"

#include "Host.h"
#include "ResourceLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The last background and the first back: a library that has them is taken to be complete.
QString TestBitmapName(PictureLibraryKind kind) {
    return kind == PictureLibraryKind::DesktopPictures ? QStringLiteral("DT7") : QStringLiteral("BK1");
}

enum class Verdict { Accepted, NotFound, LacksTestBitmap, NameNotKept };

// The settings file keeps a value up to this many characters.
constexpr qsizetype MaxKeptLength = 2047;

bool SameFile(const QString& left, const QString& right) {
    const QString canonical = QFileInfo(left).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(right).canonicalFilePath();
}

Verdict Examine(const QString& chosenFile, PictureLibraryKind kind) {
    const QString fileName = QFileInfo(chosenFile).fileName();
    if (!KeptInSettings(fileName)) {
        return Verdict::NameNotKept;
    }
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

bool KeptInSettings(const QString& fileName) {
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
    return library && library->HasBitmap(TestBitmapName(kind));
}

QStringList FallbackLibraries(PictureLibraryKind kind, const QString& defaultName) {
    QStringList names{defaultName};
    for (const QString& folder : {QCoreApplication::applicationDirPath(), QDir::currentPath()}) {
        for (const QString& name : QDir(folder).entryList({LibraryPattern(kind)}, QDir::Files, QDir::Name)) {
            if (!names.contains(name) && KeptInSettings(name)) {
                names << name;
            }
        }
    }
    return names;
}

bool CheckChosenLibrary(const QString& chosenFile, PictureLibraryKind kind, const QString& badLibraryText,
                        const QString& unkeptNameText, const LibraryPlaceTexts& notInProgramFolder) {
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
    case Verdict::NameNotKept:
        CurrentHost().ShowMessage(QString(unkeptNameText).replace(QStringLiteral("%s"), fileName));
        return false;
    }
    return false;
}
