#include "TableLayout.h"

#include "Rounding.h"

#include <algorithm>

int PlayerRowTopFor(int tableHeight, int cardHeight, int rowMargin) {
    return tableHeight - rowMargin - cardHeight;
}

std::array<QPoint, 10> CardSlotsFor(int tableWidth, int tableHeight, int cardWidth, int cardHeight,
                                    int rowMargin) {
    const int playerRowTop = PlayerRowTopFor(tableHeight, cardHeight, rowMargin);
    const int gap = (tableWidth - 5 * cardWidth) / 6;
    std::array<QPoint, 10> places{};
    for (int i = 0; i < 5; ++i) {
        const int x = (i + 1) * gap + i * cardWidth;
        places[static_cast<std::size_t>(i)] = QPoint(x, playerRowTop);
        places[static_cast<std::size_t>(i + 5)] = QPoint(x, rowMargin);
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
bool LayoutFits(int tableWidth, int tableHeight, QSize card, int messageHeight, int leastGap, int rowMargin) {
    const std::array<QPoint, 10> places =
        CardSlotsFor(tableWidth, tableHeight, card.width(), card.height(), rowMargin);
    // The gap truncates toward zero: a gap of 0 may still leave the last card a few pixels beyond the
    // table's edge. What the gaps leave over goes to the right side, so it keeps at least the least gap too.
    const bool columnsFit =
        places[0].x() >= leastGap && places[4].x() + card.width() + leastGap <= tableWidth;
    const int messageTop = (tableHeight - messageHeight) / 2;
    const bool rowsFit =
        rowMargin + card.height() <= messageTop && messageTop + messageHeight <= places[0].y();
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

namespace {
// The designed button bar: five buttons of 99 x 32 at these lefts, 5 pixels from the panel's top.
constexpr std::array<int, 5> DesignedButtonLefts = {4, 104, 204, 303, 403};
constexpr QSize DesignedButton(99, 32);
constexpr int DesignedButtonTop = 5;
} // namespace

int GrownLength(int designed, double scale) {
    return Rounded(designed * scale);
}

GrownTable GrownTableAt(double scale) {
    const GrownTable designed;
    const auto grown = [scale](int length) { return GrownLength(length, scale); };
    GrownTable table;
    table.Scale = scale;
    table.MoneyPanelWidth = grown(designed.MoneyPanelWidth);
    table.ButtonPanelHeight = grown(designed.ButtonPanelHeight);
    const int top = grown(DesignedButtonTop);
    const int bottom = grown(DesignedButtonTop + DesignedButton.height());
    for (std::size_t i = 0; i < DesignedButtonLefts.size(); ++i) {
        const int left = grown(DesignedButtonLefts[i]);
        const int right = grown(DesignedButtonLefts[i] + DesignedButton.width());
        table.Buttons[i] = QRect(left, top, right - left, bottom - top);
    }
    table.ButtonFontHeight = grown(designed.ButtonFontHeight);
    table.StatusFontHeight = grown(designed.StatusFontHeight);
    table.MessageFontHeight = grown(designed.MessageFontHeight);
    table.RowMargin = grown(designed.RowMargin);
    table.LabelMargin = grown(designed.LabelMargin);
    table.MarkerSide = grown(designed.MarkerSide);
    table.PlateLeft = grown(designed.PlateLeft);
    table.PlateWidth = table.MoneyPanelWidth - 2 * table.PlateLeft;
    table.PlateMargin = grown(designed.PlateMargin);
    return table;
}

QSize GrownTableSize(QSize area, double scale) {
    const GrownTable grown = GrownTableAt(scale);
    return {area.width() - grown.MoneyPanelWidth, area.height() - grown.ButtonPanelHeight};
}

// The grown panels take room from the table, and the grown margins from the rows: a scale that fits the
// table beside the designed panels is the most the grown table may take, and from there down the first
// that fits as a whole is the largest.
double GrownTableScale(QSize area, QSize deckSize, const std::function<QSize(double scale)>& messageLine) {
    const QSize designedTable = GrownTableSize(area, 1.0);
    const double largest =
        FittingCardScale(designedTable.width(), designedTable.height(), deckSize, messageLine(1.0).height());
    const int leastGap = LeastCardGap(deckSize.width());
    for (auto scale = CardScales.rbegin(); scale != CardScales.rend() && *scale > 1.0; ++scale) {
        if (*scale > largest) {
            continue;
        }
        const GrownTable grown = GrownTableAt(*scale);
        const QSize table = GrownTableSize(area, *scale);
        const QSize card = ScaledCardSize(deckSize, *scale);
        const QSize message = messageLine(*scale);
        // The message line starts where the first column does.
        const int messageLeft =
            CardSlotsFor(table.width(), table.height(), card.width(), card.height())[0].x();
        const bool buttonsFit =
            grown.Buttons.back().right() + 1 + grown.Buttons.front().left() <= area.width();
        if (buttonsFit && messageLeft + message.width() <= table.width() &&
            LayoutFits(table.width(), table.height(), card, message.height(), leastGap, grown.RowMargin)) {
            return *scale;
        }
    }
    return 1.0;
}
