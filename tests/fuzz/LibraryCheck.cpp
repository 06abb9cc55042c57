/*
 * Writes the given bytes to a file, opens it as a resource library and asks it twice for each of a
 * fixed list of pictures and strings. PictureNames supplies the picture names, and CheckLibrary
 * stops at the first broken rule and returns it as a message. A library may lack pictures, since a
 * null image passes as long as the library keeps to that answer.
 */
#include "LibraryCheck.h"

#include "Cards.h"
#include "ResourceLibrary.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <memory>

namespace {
constexpr int LargestSide = 4096;
constexpr int LastStringId = 365;

QStringList PictureNames() {
    QStringList names;
    for (engine::CardCode code = 1; code <= 54; ++code) {
        names << QString::fromStdString(engine::CardResourceName(code));
    }
    for (int number = 1; number <= 5; ++number) {
        names << QStringLiteral("BK%1").arg(number);
    }
    for (int number = 1; number <= 7; ++number) {
        names << QStringLiteral("DT%1").arg(number);
    }
    names.removeDuplicates(); // the two jokers share a name
    return names;
}
} // namespace

QString CheckLibrary(const QByteArray& bytes, const QString& fileName) {
    {
        // The block ends the QFile's life, which flushes and closes it, so that Open below finds
        // the complete bytes on disk.
        QFile file(QDir::current().filePath(fileName));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
            return QStringLiteral("cannot lay out the library");
        }
    }
    const std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Open(fileName);
    if (!library) {
        // Bytes refused as a library are a pass: there is nothing to take from them.
        return {};
    }
    static const QStringList names = PictureNames();
    for (const QString& name : names) {
        const QImage picture = library->LoadBitmap(name);
        if (!picture.isNull() && (picture.format() != QImage::Format_RGB888 ||
                                  picture.width() > LargestSide || picture.height() > LargestSide)) {
            return QStringLiteral("%1 came as a %2 x %3 picture of format %4")
                .arg(name)
                .arg(picture.width())
                .arg(picture.height())
                .arg(int(picture.format()));
        }
        // Equal flags contradict each other: both true is a bitmap reported present but loaded as
        // null.
        if (library->HasBitmap(name) == picture.isNull() || library->LoadBitmap(name) != picture) {
            return QStringLiteral("a second look at %1 gave another picture").arg(name);
        }
    }
    for (int id = 1; id <= LastStringId; ++id) {
        const QString text = library->LoadString(id);
        if (library->LoadString(id) != text) {
            return QStringLiteral("a second look at text %1 gave another text").arg(id);
        }
    }
    return {};
}
