#include "CardLibrary.h"

#include "CardFaces.h"
#include "CardOutline.h"
#include "FourColour.h"
#include "JokerPainter.h"
#include "SvgDeck.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {
const QString BackElement = QStringLiteral("back");

// The first of the names that the deck has; empty when it has none.
QString ElementOf(const SvgDeck& deck, const QStringList& names) {
    for (const QString& name : names) {
        if (deck.Has(name)) {
            return name;
        }
    }
    return {};
}

// Everything that one drawing of a library needs: the decks, opened once, and the order.
class LibraryPainter {
public:
    LibraryPainter(SvgDeck& deck, const CardLibraryOrder& order) : deck(deck), order(order) {}

    // Checks that every face and back can be drawn, so that a mistake is found before anything is drawn.
    bool Check(QString* error) {
        for (const FaceSource& face : Faces()) {
            if (face.ResourceName != JokerResourceName() && ElementOf(deck, face.ElementNames).isEmpty()) {
                *error =
                    QStringLiteral("%1 has no element \"%2\"").arg(order.DeckFile, face.ElementNames.first());
                return false;
            }
        }
        if (order.FourColour) {
            QString reason;
            const QList<QByteArray> texts = FourColourSuitTexts(SvgDeckText(order.DeckFile), &reason);
            if (texts.isEmpty()) {
                *error = QStringLiteral("%1 cannot be drawn in four colours: %2").arg(order.DeckFile, reason);
                return false;
            }
            for (qsizetype suit = 0; suit < texts.size(); ++suit) {
                suitDecks[suit] = std::make_unique<SvgDeck>(texts[suit]);
            }
        }
        if (!order.OnlyFaces.isEmpty()) {
            return true;
        }
        const int room = order.OwnBack ? BackCount - 1 : BackCount;
        if (order.MoreBacks.size() + order.Patterns.size() > room) {
            *error = QStringLiteral("at most %1 more backs fit into a library").arg(room);
            return false;
        }
        if (order.OwnBack && !deck.Has(BackElement)) {
            *error = QStringLiteral("%1 has no element \"back\"").arg(order.DeckFile);
            return false;
        }
        for (const QString& fileName : order.MoreBacks) {
            auto other = std::make_unique<SvgDeck>(fileName);
            if (!other->IsValid() || !other->Has(BackElement)) {
                *error = QStringLiteral("%1 is not an SVG card deck with a \"back\"").arg(fileName);
                return false;
            }
            otherDecks.push_back(std::move(other));
        }
        return true;
    }

    // The faces asked for, in library order.
    QList<FaceSource> Faces() const {
        QList<FaceSource> faces;
        for (const FaceSource& face : DeckFaces()) {
            if (order.OnlyFaces.isEmpty() ||
                order.OnlyFaces.contains(face.ResourceName, Qt::CaseInsensitive)) {
                faces.append(face);
            }
        }
        return faces;
    }

    // Every picture at the given multiple of the card size.
    QList<QImage> Draw(int ratio) {
        const QSize size = order.CardSize * ratio;
        // The outline comes from a face that every deck has, whichever faces are asked for.
        const QImage firstFace = deck.Render(ElementOf(deck, DeckFaces().first().ElementNames), size);
        const CardOutline outline(firstFace);
        QList<QImage> pictures;
        for (const FaceSource& face : Faces()) {
            const QString element = ElementOf(deck, face.ElementNames);
            // A joker drawn for the deck takes the frame of the deck's own faces.
            pictures.append(element.isEmpty() ? WithEdgeOf(DrawJoker(outline, size), firstFace)
                                              : FaceDeck(face).Render(element, size));
        }
        if (!order.OnlyFaces.isEmpty()) {
            return pictures;
        }
        // Backs are laid on card stock of the deck's outline, keeping the stock's transparency: whatever a
        // back leaves uncovered, at its edge or beside a back of another shape, is stock, and its corners
        // are the faces' corners.
        const auto onStock = [&](const QImage& design) {
            QImage back = CardStock(outline, size);
            QPainter painter(&back);
            painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            painter.drawImage(0, 0, design);
            painter.end();
            return back;
        };
        if (order.OwnBack) {
            pictures.append(onStock(deck.Render(BackElement, size)));
        }
        for (const auto& other : otherDecks) {
            pictures.append(onStock(other->RenderFitted(BackElement, size)));
        }
        // Slots still empty get designs not used yet, so that no two backs look alike.
        const qsizetype backsSoFar = pictures.size() - Faces().size();
        QList<BackPattern> patterns = order.Patterns;
        for (const BackPattern& fillIn : FillInBackPatterns()) {
            const bool used = std::any_of(patterns.begin(), patterns.end(), [&](const BackPattern& given) {
                return given.Design == fillIn.Design;
            });
            if (backsSoFar + patterns.size() < BackCount && !used) {
                patterns.append(fillIn);
            }
        }
        for (const BackPattern& pattern : patterns) {
            pictures.append(DrawPatternBack(pattern, outline, size));
        }
        return pictures;
    }

private:
    // The deck a face is drawn from: in four colours, its suit's own repainted copy.
    SvgDeck& FaceDeck(const FaceSource& face) {
        return face.Suit > 0 && suitDecks[face.Suit - 1] ? *suitDecks[face.Suit - 1] : deck;
    }

    SvgDeck& deck;
    const CardLibraryOrder& order;
    std::vector<std::unique_ptr<SvgDeck>> otherDecks;
    std::array<std::unique_ptr<SvgDeck>, 4> suitDecks;
};
} // namespace

std::optional<QString> ShapeMismatch(const QSizeF& shape, const QSize& size) {
    const double deckRatio = shape.width() / shape.height();
    const double asked = double(size.width()) / size.height();
    const double change = asked / deckRatio - 1;
    if (std::abs(change) <= ShapeTolerance) {
        return std::nullopt;
    }
    const QSize sameHeight(int(std::lround(size.height() * deckRatio)), size.height());
    const QSize sameWidth(size.width(), int(std::lround(size.width() / deckRatio)));
    return QStringLiteral("the deck's cards are %1 wide to 1 high, so %2x%3 would make them %4 % %5; "
                          "%6x%7 or %8x%9 keeps their shape (--stretch draws them stretched)")
        .arg(deckRatio, 0, 'f', 3)
        .arg(size.width())
        .arg(size.height())
        .arg(std::lround(std::abs(change) * 100))
        .arg(change > 0 ? QStringLiteral("wider") : QStringLiteral("narrower"))
        .arg(sameHeight.width())
        .arg(sameHeight.height())
        .arg(sameWidth.width())
        .arg(sameWidth.height());
}

QList<NamedPicture> CardLibraryPictures(const CardLibraryOrder& order, QString* error) {
    const QSize& size = order.CardSize;
    if (size.width() < SmallestCardSide || size.height() < SmallestCardSide ||
        size.width() > LargestCardSide || size.height() > LargestCardSide) {
        *error =
            QStringLiteral("a card side must be %1 to %2 pixels").arg(SmallestCardSide).arg(LargestCardSide);
        return {};
    }
    const QList<FaceSource> faces = DeckFaces();
    for (const QString& name : order.OnlyFaces) {
        if (std::none_of(faces.begin(), faces.end(), [&](const FaceSource& face) {
                return face.ResourceName.compare(name, Qt::CaseInsensitive) == 0;
            })) {
            *error = QStringLiteral("there is no face named \"%1\"").arg(name);
            return {};
        }
    }
    SvgDeck deck(order.DeckFile);
    if (!deck.IsValid()) {
        *error = QStringLiteral("cannot read %1 as an SVG card deck").arg(order.DeckFile);
        return {};
    }
    LibraryPainter painter(deck, order);
    if (!painter.Check(error)) {
        return {};
    }
    if (!order.Stretch) {
        const QString element = ElementOf(deck, faces.first().ElementNames);
        if (const std::optional<QString> mismatch = ShapeMismatch(deck.Shape(element), size)) {
            *error = QStringLiteral("%1: %2").arg(order.DeckFile, *mismatch);
            return {};
        }
    }
    const QList<QImage> plain = painter.Draw(1);
    const QList<QImage> sharp = painter.Draw(2);
    QStringList names;
    for (const FaceSource& face : painter.Faces()) {
        names << face.ResourceName;
    }
    for (int slot = 1; names.size() < plain.size(); ++slot) {
        names << QStringLiteral("BK%1").arg(slot);
    }
    QList<NamedPicture> pictures;
    for (qsizetype index = 0; index < plain.size(); ++index) {
        pictures.append({names[index], plain[index], sharp[index]});
    }
    return pictures;
}
