#include "TableLayout.h"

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
