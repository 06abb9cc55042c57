#include "TableLayout.h"

#include "Rounding.h"

#include <algorithm>

int PlayerRowTopFor(int tableHeight, int cardHeight) {
    return tableHeight - ComputerRowTop - cardHeight;
}

std::array<QPoint, 10> CardSlotsFor(int tableWidth, int tableHeight, int cardWidth, int cardHeight) {
    const int playerRowTop = PlayerRowTopFor(tableHeight, cardHeight);
    const int gap = (tableWidth - 5 * cardWidth) / 6;
    std::array<QPoint, 10> places{};
    for (int i = 0; i < 5; ++i) {
        const int x = (i + 1) * gap + i * cardWidth;
        places[static_cast<std::size_t>(i)] = QPoint(x, playerRowTop);
        places[static_cast<std::size_t>(i + 5)] = QPoint(x, ComputerRowTop);
    }
    return places;
}

QSize ScaledCardSize(QSize deckSize, double scale) {
    return {Rounded(deckSize.width() * scale), Rounded(deckSize.height() * scale)};
}

int LeastCardGap(int deckWidth) {
    return std::max(0, (SmallestTableWidth - 5 * deckWidth) / 6);
}

QPoint GatheredPlace(int tableWidth, int cardHeight) {
    return {tableWidth / 2, std::min(GatheredTop, -cardHeight)};
}

bool IsGathered(int cardTop, int cardHeight) {
    return cardTop + cardHeight <= 0;
}

// Each scale is tried on the layout's own formulas; a larger card never fits where a smaller one does
// not, so the last one that fits is the largest.
bool LayoutFits(int tableWidth, int tableHeight, QSize card, int messageHeight, int leastGap) {
    const std::array<QPoint, 10> places = CardSlotsFor(tableWidth, tableHeight, card.width(), card.height());
    // The gap truncates toward zero: a gap of 0 may still leave the last card a few pixels beyond the
    // table's edge. What the gaps leave over goes to the right side, so it keeps at least the least gap too.
    const bool columnsFit =
        places[0].x() >= leastGap && places[4].x() + card.width() + leastGap <= tableWidth;
    const int messageTop = (tableHeight - messageHeight) / 2;
    const bool rowsFit =
        ComputerRowTop + card.height() <= messageTop && messageTop + messageHeight <= places[0].y();
    return columnsFit && rowsFit;
}

double FittingCardScale(int tableWidth, int tableHeight, QSize deckSize, int messageHeight) {
    double fitting = CardScales.front();
    const int leastGap = LeastCardGap(deckSize.width());
    for (const double scale : CardScales) {
        if (LayoutFits(tableWidth, tableHeight, ScaledCardSize(deckSize, scale), messageHeight, leastGap)) {
            fitting = scale;
        }
    }
    return fitting;
}

double ShrunkCardScale(int tableWidth, int tableHeight, QSize deckSize, int messageHeight) {
    if (deckSize.isEmpty() || LayoutFits(tableWidth, tableHeight, deckSize, messageHeight)) {
        return 1.0;
    }
    // Card by card height, from the deck's own down: the first that fits, its width in proportion.
    for (int height = deckSize.height() - 1; height >= MinShrunkCardSide; --height) {
        const double scale = double(height) / deckSize.height();
        const QSize card = ScaledCardSize(deckSize, scale);
        if (card.width() >= MinShrunkCardSide && LayoutFits(tableWidth, tableHeight, card, messageHeight)) {
            return scale;
        }
    }
    return double(MinShrunkCardSide) / std::min(deckSize.width(), deckSize.height());
}
