#include "FourColour.h"

#include "CardFaces.h"
#include "PlacelessShape.h"

#include <QDomDocument>
#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <optional>

namespace {
constexpr int OrdinaryCards = 52;
using CardSet = std::bitset<OrdinaryCards>;

const QString Fill = QStringLiteral("fill");
const QString Stroke = QStringLiteral("stroke");
const QString Style = QStringLiteral("style");

bool IsShape(const QString& tag) {
    static const QSet<QString> shapes{"path", "rect",     "circle",  "ellipse",
                                      "line", "polyline", "polygon", "text"};
    return shapes.contains(tag);
}

// A presentation property as the element gives it: a declaration in its style attribute (the last one)
// wins over the attribute of that name. Empty when the element leaves it to its parent.
QString PropertyValue(const QDomElement& element, const QString& property) {
    QString value = element.attribute(property);
    for (const QString& declaration : element.attribute(Style).split(QLatin1Char(';'))) {
        const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
        if (colon > 0 && declaration.left(colon).trimmed() == property) {
            value = declaration.mid(colon + 1);
        }
    }
    value = value.trimmed();
    return value == QLatin1String("inherit") ? QString() : value;
}

// Sets the property wherever the element gives it, so that the new value is the one that counts.
void SetPropertyValue(QDomElement element, const QString& property, const QString& value) {
    if (element.hasAttribute(property)) {
        element.setAttribute(property, value);
    }
    if (element.hasAttribute(Style)) {
        QStringList declarations = element.attribute(Style).split(QLatin1Char(';'));
        for (QString& declaration : declarations) {
            const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
            if (colon > 0 && declaration.left(colon).trimmed() == property) {
                declaration = property + QLatin1Char(':') + value;
            }
        }
        element.setAttribute(Style, declarations.join(QLatin1Char(';')));
    }
}

// The element a use refers to: xlink:href, or href as SVG 2 writes it.
QString UseTarget(const QDomElement& element) {
    QString reference = element.attribute(QStringLiteral("xlink:href"));
    if (reference.isEmpty()) {
        reference = element.attribute(QStringLiteral("href"));
    }
    return reference.startsWith(QLatin1Char('#')) ? reference.mid(1) : QString();
}

// Every element of the document, each before its children, with the index of its parent (-1 for the root).
void CollectElements(const QDomElement& element, int parent, QList<QDomElement>* elements,
                     QList<int>* parents) {
    const int index = int(elements->size());
    elements->append(element);
    parents->append(parent);
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        CollectElements(child, index, elements, parents);
    }
}

// A plain colour that an element gives as its fill or its stroke.
struct InkPaint {
    int Node;
    QString Property;
    QRgb Colour;
};

// Shades this close (in RGB, 0 to 255 a channel) are one ink: decks draw a black index in #0C0C0C beside
// #000000 pips.
constexpr double InkTolerance = 32;

bool IsInk(QRgb colour, QRgb ink) {
    return std::hypot(qRed(colour) - qRed(ink), qGreen(colour) - qGreen(ink), qBlue(colour) - qBlue(ink)) <=
           InkTolerance;
}

// The deck's elements in document order, what each draws and on which of the ordinary cards (in DeckFaces()
// order) it is drawn, with the plain paints among them.
class DeckModel {
public:
    explicit DeckModel(const QDomElement& root) {
        QList<QDomElement> elements;
        QList<int> parents;
        CollectElements(root, -1, &elements, &parents);
        QHash<QString, int> byId;
        QHash<QString, int> drawings;
        for (int index = 0; index < elements.size(); ++index) {
            const QDomElement& element = elements[index];
            Node node{element, {}, -1, {}, {}};
            if (element.hasAttribute(QStringLiteral("id"))) {
                byId.insert(element.attribute(QStringLiteral("id")), index);
            }
            if (IsShape(element.tagName())) {
                const QString shape = PlacelessShape(element);
                auto drawing = drawings.constFind(shape);
                if (drawing == drawings.cend()) {
                    drawing = drawings.insert(shape, int(drawings.size()));
                }
                node.Drawing = drawing.value();
            }
            nodes.append(node);
            if (parents[index] >= 0) {
                nodes[parents[index]].Shown.append(index);
            }
        }
        for (Node& node : nodes) {
            const QString target = UseTarget(node.Element);
            if (node.Element.tagName() == QLatin1String("use") && byId.contains(target)) {
                node.Shown.append(byId.value(target));
            }
        }
        const QList<FaceSource> faces = DeckFaces();
        for (int card = 0; card < OrdinaryCards; ++card) {
            const FaceSource& face = faces[card];
            suitCards[face.Suit - 1].set(card);
            rankCards[face.Rank - 2].set(card);
            if (face.Rank <= 10) {
                numberCards[face.Suit - 1].set(card);
            } else if (face.Rank <= 13) {
                courtCards.set(card);
            }
            for (const QString& name : face.ElementNames) {
                if (byId.contains(name)) {
                    Mark(byId.value(name), card);
                    break;
                }
            }
        }
        QHash<int, CardSet> drawingCards;
        for (const Node& node : nodes) {
            if (node.Drawing >= 0) {
                drawingCards[node.Drawing] |= node.Cards;
            }
        }
        for (Node& node : nodes) {
            node.DrawingCards = node.Drawing >= 0 ? drawingCards.value(node.Drawing) : node.Cards;
        }
        for (int index = 0; index < nodes.size(); ++index) {
            for (const QString& property : {Fill, Stroke}) {
                const QColor colour(PropertyValue(nodes[index].Element, property));
                if (nodes[index].Cards.any() && colour.isValid() && colour.alpha() == 255) {
                    paints.append({index, property, colour.rgb()});
                }
            }
        }
    }

    // The colour that paints the suit's number cards most often, apart from the card's own paints.
    std::optional<QRgb> Ink(int suit) const {
        QMap<QRgb, qsizetype> uses;
        for (const InkPaint& paint : paints) {
            if (!BelongsToCard(paint)) {
                uses[paint.Colour] += qsizetype((nodes[paint.Node].Cards & numberCards[suit - 1]).count());
            }
        }
        std::optional<QRgb> ink;
        qsizetype most = 0;
        for (auto use = uses.cbegin(); use != uses.cend(); ++use) {
            if (use.value() > most) {
                ink = use.key();
                most = use.value();
            }
        }
        return ink;
    }

    // The paints of the suit's ink that mark its cards: all on its number cards and aces; on its court cards
    // those whose every shape is a drawing that the deck repeats on other cards of one suit (a suit mark)
    // or of one rank (an index). A figure's drawings are its own, or are shared by figures of several
    // suits and ranks.
    QList<InkPaint> Marks(int suit, QRgb ink) const {
        QList<InkPaint> marks;
        for (const InkPaint& paint : paints) {
            const CardSet cards = nodes[paint.Node].Cards & suitCards[suit - 1];
            if (IsInk(paint.Colour, ink) && !BelongsToCard(paint) &&
                ((cards & ~courtCards).any() || ((cards & courtCards).any() && PaintsMarks(paint)))) {
                marks.append(paint);
            }
        }
        return marks;
    }

private:
    struct Node {
        QDomElement Element;
        QList<int> Shown;     // the elements it draws: its children and, for a use, the element it refers to
        int Drawing = -1;     // copies of one shape share a drawing, wherever they stand; other elements
                              // have none
        CardSet Cards;        // the cards it is drawn on
        CardSet DrawingCards; // the cards that it or a copy of it is drawn on
    };

    void Mark(int node, int card) {
        if (nodes[node].Cards.test(card)) {
            return;
        }
        nodes[node].Cards.set(card);
        for (const int shown : nodes[node].Shown) {
            Mark(shown, card);
        }
    }

    // The ground and outline of every card: a paint that the deck puts on cards of all four suits.
    bool BelongsToCard(const InkPaint& paint) const {
        const CardSet cards = nodes[paint.Node].DrawingCards;
        return std::all_of(suitCards.begin(), suitCards.end(),
                           [&](const CardSet& suit) { return (cards & suit).any(); });
    }

    // True when every shape that the paint reaches is drawn on several cards, all of one suit or of one rank.
    bool PaintsMarks(const InkPaint& paint) const {
        QList<int> shapes;
        QSet<int> seen;
        PaintedShapes(paint.Node, paint.Property, &shapes, &seen);
        const auto within = [](const CardSet& cards, const auto& groups) {
            return std::any_of(groups.begin(), groups.end(),
                               [&](const CardSet& group) { return (cards & ~group).none(); });
        };
        return !shapes.isEmpty() && std::all_of(shapes.begin(), shapes.end(), [&](int shape) {
            const CardSet cards = nodes[shape].DrawingCards;
            return cards.count() > 1 && (within(cards, suitCards) || within(cards, rankCards));
        });
    }

    // The shapes that a paint set on the node reaches: the node itself when it is a shape, and what it
    // draws that gives no value of its own for the property.
    void PaintedShapes(int node, const QString& property, QList<int>* shapes, QSet<int>* seen) const {
        if (seen->contains(node)) {
            return;
        }
        seen->insert(node);
        if (IsShape(nodes[node].Element.tagName())) {
            shapes->append(node);
        }
        for (const int shown : nodes[node].Shown) {
            if (PropertyValue(nodes[shown].Element, property).isEmpty()) {
                PaintedShapes(shown, property, shapes, seen);
            }
        }
    }

    QList<Node> nodes;
    QList<InkPaint> paints;
    std::array<CardSet, 4> suitCards;
    std::array<CardSet, 13> rankCards;
    std::array<CardSet, 4> numberCards;
    CardSet courtCards;
};
} // namespace

QColor FourColourSuitColour(int suit) {
    static const QColor colours[] = {QColor(0x00, 0x00, 0x00), QColor(0x26, 0x99, 0x7E),
                                     QColor(0x2F, 0x4F, 0xE8), QColor(0xFF, 0x35, 0x0D)};
    return colours[suit - 1];
}

QList<QByteArray> FourColourSuitTexts(const QByteArray& svgText, QString* error) {
    static const char* const suitNames[] = {"spades", "clubs", "diamonds", "hearts"};
    QDomDocument document;
    QString parseError;
    int line = 0;
    if (!document.setContent(svgText, false, &parseError, &line)) {
        *error = QStringLiteral("not XML (%1 on line %2)").arg(parseError).arg(line);
        return {};
    }
    const DeckModel model(document.documentElement());
    QList<QByteArray> texts;
    for (int suit = 1; suit <= 4; ++suit) {
        const std::optional<QRgb> ink = model.Ink(suit);
        if (!ink) {
            *error = QStringLiteral("no plain colour paints the number cards of %1").arg(suitNames[suit - 1]);
            return {};
        }
        // The marks are repainted in a copy, whose elements come in the order that the model numbers them.
        const QDomDocument copy = document.cloneNode(true).toDocument();
        QList<QDomElement> elements;
        QList<int> parents;
        CollectElements(copy.documentElement(), -1, &elements, &parents);
        for (const InkPaint& mark : model.Marks(suit, *ink)) {
            SetPropertyValue(elements[mark.Node], mark.Property, FourColourSuitColour(suit).name());
        }
        texts.append(copy.toByteArray(-1));
    }
    return texts;
}
