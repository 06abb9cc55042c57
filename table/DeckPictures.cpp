/*
 * Keeps a card deck's pictures in three stages: encoded as read, decoded, and made for the scale
 * and pixel ratio on show. Load fills the first stage for every name at once; the others fill on
 * demand, from const methods through mutable caches. Picture asks Make for what it lacks, and Make
 * draws on PlainPicture and SharpPicture. Names are put in lower case at the public methods, so
 * the private ones expect a key already in that form.
 */
#include "DeckPictures.h"

#include "Bitmap.h"
#include "Cards.h"
#include "TableLayout.h"

namespace {
constexpr int BackCount = 5;
constexpr int LastCardCode = 54;

// Every name the table asks a deck for: the backs BK1..BK5 and one face per card (the jokers share one).
QStringList DeckPictureNames() {
    QStringList names;
    for (int back = 1; back <= BackCount; ++back) {
        names << QStringLiteral("BK%1").arg(back);
    }
    for (int code = 1; code <= LastCardCode; ++code) {
        const QString face = QString::fromStdString(engine::CardResourceName(engine::CardCode(code)));
        if (!names.contains(face)) {
            names << face;
        }
    }
    return names;
}
} // namespace

std::unique_ptr<DeckPictures> DeckPictures::Load(const QString& fileName) {
    const std::unique_ptr<ResourceLibrary> library = ResourceLibrary::Open(fileName);
    if (!library) {
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<DeckPictures> deck(new DeckPictures(fileName));
    qsizetype kept = 0;
    // The total also counts a bitmap that is turned away, so it never falls back under the limit.
    // With 60 MB kept, a 5 MB picture is dropped and so is every one after it; the backs, read
    // first, have the best claim.
    const auto keep = [&kept](ResourceLibrary::EncodedBitmap bitmap) {
        kept += bitmap.ByteSize();
        return kept <= MaxEncodedBytes ? bitmap : ResourceLibrary::EncodedBitmap();
    };
    for (const QString& name : DeckPictureNames()) {
        Entry entry;
        entry.Plain = keep(library->ReadBitmap(name));
        entry.Sharp = keep(library->ReadBitmap(ResourceLibrary::SharpName(name)));
        deck->entries.insert(name.toLower(), std::move(entry));
    }
    return deck;
}

// The own size is taken before shrinking: a 2048 by 1024 picture is kept as 1024 by 512 but still
// reports its full size.
DeckPictures::Decoded DeckPictures::Kept(const QImage& picture) const {
    if (!picture.isNull()) {
        ++decodedCount;
    }
    Decoded decoded{.Picture = picture, .OwnSize = LogicalSize(picture)};
    if (picture.width() > MaxDecodedSide || picture.height() > MaxDecodedSide) {
        decoded.Picture =
            picture.scaled(MaxDecodedSide, MaxDecodedSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(picture.format());
        decoded.Shrunk = true;
    }
    return decoded;
}

// A missing picture is stored as a null one, so it is not tried again.
const DeckPictures::Decoded& DeckPictures::PlainPicture(const QString& key) const {
    auto found = plainPictures.find(key);
    if (found == plainPictures.end()) {
        found = plainPictures.insert(key, Kept(entries.value(key).Plain.Decode()));
    }
    return *found;
}

const DeckPictures::Decoded& DeckPictures::SharpPicture(const QString& key) const {
    auto found = sharpPictures.find(key);
    if (found == sharpPictures.end()) {
        const Entry& entry = entries.value(key);
        // A shrunk plain picture no longer has the pixels of its own size, so no sharp copy could
        // be matched against it.
        const Decoded& plain = PlainPicture(key);
        // The sharp copy counts only at exactly twice the plain picture's own size.
        const QImage sharp = entry.Sharp.ByteSize() > 0 && !plain.Shrunk ? entry.Sharp.Decode() : QImage();
        if (!sharp.isNull()) {
            ++decodedCount;
        }
        const QImage chosen = SharpOrPlain(plain.Picture, sharp);
        // Size and shrunk flag stay those of the plain picture, whichever pixels were chosen, so
        // that layout does not depend on the sharp copy.
        Decoded decoded = plain;
        decoded.Picture = chosen;
        found = sharpPictures.insert(key, decoded);
    }
    return *found;
}

QSize DeckPictures::OwnSize(const QString& name) const {
    return PlainPicture(name.toLower()).OwnSize;
}

QImage DeckPictures::Picture(const QString& name, double scale, qreal devicePixelRatio) const {
    // The cache holds one scale and ratio at a time; without this clearing, a card would come back
    // at the old size after a resize.
    if (scale != shownScale || devicePixelRatio != shownRatio) {
        shown.clear();
        shownScale = scale;
        shownRatio = devicePixelRatio;
    }
    const QString key = name.toLower();
    auto found = shown.find(key);
    if (found == shown.end()) {
        found = shown.insert(key, Make(key, scale, devicePixelRatio));
    }
    return *found;
}

QImage DeckPictures::Make(const QString& key, double scale, qreal devicePixelRatio) const {
    const Decoded& plain = PlainPicture(key);
    // A shrunk picture must go through scaling even at scale 1, to get back to its own size.
    if (scale == 1.0 && !plain.Shrunk) {
        return devicePixelRatio > 1 ? SharpPicture(key).Picture : plain.Picture;
    }
    // Enlarged cards are drawn from the sharp pictures on any screen: scaled down from twice the deck's
    // size, a card at 1.25 to 2 times that size is as crisp as at its own.
    const Decoded& source = SharpPicture(key);
    return ScaledBitmap(source.Picture, ScaledCardSize(source.OwnSize, scale), devicePixelRatio > 1 ? 2 : 1);
}
