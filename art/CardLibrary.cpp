#include "CardLibrary.h"

#include "CardFaces.h"
#include "JokerPainter.h"
#include "SvgDeck.h"

#include <algorithm>

namespace {
const QString BackElement = QStringLiteral("back");

// The picture with every colour's hue turned by the angle, lightness and saturation kept: a back of
// the same design in another colour.
QImage TurnedHue(const QImage& picture, int degrees) {
    QImage turned = picture.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < turned.height(); ++y) {
        for (int x = 0; x < turned.width(); ++x) {
            const QColor colour = turned.pixelColor(x, y);
            const int hue = colour.hslHue();
            if (hue >= 0) {
                turned.setPixelColor(
                    x, y, QColor::fromHsl((hue + degrees) % 360, colour.hslSaturation(), colour.lightness()));
            }
        }
    }
    return turned;
}

bool DrawFaces(TSvgDeck& deck, const TCardLibraryOrder& order, QList<TNamedPicture>& pictures,
               QString* error) {
    for (const TFaceSource& face : DeckFaces()) {
        if (!order.OnlyFaces.isEmpty() && !order.OnlyFaces.contains(face.ResourceName, Qt::CaseInsensitive)) {
            continue;
        }
        QImage picture;
        for (const QString& element : face.ElementNames) {
            if (deck.Has(element)) {
                picture = deck.Render(element, order.CardSize, order.Ground);
                break;
            }
        }
        if (picture.isNull() && face.ResourceName == JokerResourceName()) {
            picture = DrawJoker(order.CardSize, order.Ground);
        }
        if (picture.isNull()) {
            *error =
                QStringLiteral("%1 has no element \"%2\"").arg(order.DeckFile, face.ElementNames.first());
            return false;
        }
        pictures.append({face.ResourceName, picture});
    }
    return true;
}

bool DrawBacks(TSvgDeck& deck, const TCardLibraryOrder& order, QList<TNamedPicture>& pictures,
               QString* error) {
    if (order.MoreBacks.size() > BackCount - 1) {
        *error = QStringLiteral("at most %1 more backs fit into a library").arg(BackCount - 1);
        return false;
    }
    if (!deck.Has(BackElement)) {
        *error = QStringLiteral("%1 has no element \"back\"").arg(order.DeckFile);
        return false;
    }
    const QImage ownBack = deck.Render(BackElement, order.CardSize, order.Ground);
    QList<QImage> backs{ownBack};
    for (const QString& fileName : order.MoreBacks) {
        TSvgDeck other(fileName);
        if (!other.IsValid() || !other.Has(BackElement)) {
            *error = QStringLiteral("%1 is not an SVG card deck with a \"back\"").arg(fileName);
            return false;
        }
        backs.append(other.Render(BackElement, order.CardSize, order.Ground));
    }
    // Five fifths of the colour wheel apart, the filled-in backs differ as much as one design allows.
    for (int slot = int(backs.size()); slot < BackCount; ++slot) {
        backs.append(TurnedHue(ownBack, slot * 360 / BackCount));
    }
    for (int slot = 0; slot < BackCount; ++slot) {
        pictures.append({QStringLiteral("BK%1").arg(slot + 1), backs[slot]});
    }
    return true;
}
} // namespace

QList<TNamedPicture> CardLibraryPictures(const TCardLibraryOrder& order, QString* error) {
    const QSize& size = order.CardSize;
    if (size.width() < SmallestCardSide || size.height() < SmallestCardSide ||
        size.width() > LargestCardSide || size.height() > LargestCardSide) {
        *error =
            QStringLiteral("a card side must be %1 to %2 pixels").arg(SmallestCardSide).arg(LargestCardSide);
        return {};
    }
    for (const QString& name : order.OnlyFaces) {
        const QList<TFaceSource> faces = DeckFaces();
        if (std::none_of(faces.begin(), faces.end(), [&](const TFaceSource& face) {
                return face.ResourceName.compare(name, Qt::CaseInsensitive) == 0;
            })) {
            *error = QStringLiteral("there is no face named \"%1\"").arg(name);
            return {};
        }
    }
    TSvgDeck deck(order.DeckFile);
    if (!deck.IsValid()) {
        *error = QStringLiteral("cannot read %1 as an SVG card deck").arg(order.DeckFile);
        return {};
    }
    QList<TNamedPicture> pictures;
    if (!DrawFaces(deck, order, pictures, error)) {
        return {};
    }
    if (order.OnlyFaces.isEmpty() && !DrawBacks(deck, order, pictures, error)) {
        return {};
    }
    return pictures;
}
