#include "PictureLibrary.h"

#include "Host.h"
#include "ResourceLibrary.h"

namespace {
// The last background and the first back: a library that has them is taken to be complete.
QString TestBitmapName(PictureLibraryKind kind) {
    return kind == PictureLibraryKind::DesktopPictures ? QStringLiteral("DT7") : QStringLiteral("BK1");
}

enum class Verdict { Accepted, NotFound, LacksTestBitmap };

Verdict Examine(const QString& fileName, PictureLibraryKind kind) {
    const std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Open(fileName);
    if (!library) {
        return Verdict::NotFound;
    }
    return library->HasBitmap(TestBitmapName(kind)) ? Verdict::Accepted : Verdict::LacksTestBitmap;
}
} // namespace

bool CheckChosenLibrary(const QString& fileName, PictureLibraryKind kind, const QString& badLibraryText) {
    // The library is closed before a message box waits for the player.
    switch (Examine(fileName, kind)) {
    case Verdict::Accepted:
        return true;
    case Verdict::NotFound:
        CurrentHost().ShowMessage(QStringLiteral("Library mast be in program folder"));
        return false;
    case Verdict::LacksTestBitmap:
        CurrentHost().ShowMessage(QStringLiteral("file ") + fileName + QLatin1Char('\n') + badLibraryText);
        return false;
    }
    return false;
}
