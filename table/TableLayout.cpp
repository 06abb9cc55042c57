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
double FittingCardScale(int tableWidth, int tableHeight, QSize deckSize, int messageHeight) {
    double fitting = CardScales.front();
    const int leastGap = LeastCardGap(deckSize.width());
    for (const double scale : CardScales) {
        const QSize card = ScaledCardSize(deckSize, scale);
        const std::array<QPoint, 10> places =
            CardSlotsFor(tableWidth, tableHeight, card.width(), card.height());
        // The gap truncates toward zero: a gap of 0 may still leave the last card a few pixels beyond the
        // table's edge. What the gaps leave over goes to the right side, so it keeps at least a gap too.
        const int gap = places[0].x();
        const bool columnsFit = gap >= leastGap && places[4].x() + card.width() + gap <= tableWidth;
        const int messageTop = (tableHeight - messageHeight) / 2;
        const bool rowsFit =
            ComputerRowTop + card.height() <= messageTop && messageTop + messageHeight <= places[0].y();
        if (columnsFit && rowsFit) {
            fitting = scale;
        }
    }
    return fitting;
}
