#pragma once

#include <QPoint>
#include <QSize>
#include <array>

// The arithmetic of the table's layout: five columns with equal gaps, shared by both rows, the computer's
// row 40 pixels from the top and the player's 40 pixels from the bottom.

constexpr int ComputerRowTop = 40;
// A card that has never been dealt waits at this left edge, outside the table.
constexpr int ParkedLeft = -100;
// The deal gathers the cards above the table, at this top, before it slides them to their places.
constexpr int GatheredTop = -100;
// The sizes the cards may take when they fit the table: the deck's own size up to twice it, by quarters.
constexpr std::array<double, 5> CardScales = {1.0, 1.25, 1.5, 1.75, 2.0};
// The table of the smallest window (550 pixels wide) beside the 59-pixel money panel.
constexpr int SmallestTableWidth = 491;

/// Top of the player's row on a table of the given height.
int PlayerRowTopFor(int tableHeight, int cardHeight);
/// The resting places of Card1..Card10: the player's row in entries 0..4, the computer's in 5..9. The gap
/// between columns truncates toward zero, so it goes negative (the cards overlap) on a narrow table.
std::array<QPoint, 10> CardSlotsFor(int tableWidth, int tableHeight, int cardWidth, int cardHeight);
/// A card of the deck's size at a scale: each side multiplied and rounded, halves to even.
QSize ScaledCardSize(QSize deckSize, double scale);
/// The narrowest gap that enlarged cards keep between them and to the table's sides: the gap that the
/// deck's own size has on the smallest window's table, 0 for a deck too wide for it.
int LeastCardGap(int deckWidth);
/// Where the deal and the end of a game gather the cards: above the middle of the table, at GatheredTop,
/// or higher when a card is taller than that, so that no part of one shows.
QPoint GatheredPlace(int tableWidth, int cardHeight);
/// True for a card gathered above the table: wholly above its top edge.
bool IsGathered(int cardTop, int cardHeight);
/// True when cards of that size fit a table of that size: every card inside the table with no two
/// overlapping, the gaps between the columns and to the table's sides at least leastGap, and the message
/// line (of that height, in the middle of the table) clear of both rows.
bool LayoutFits(int tableWidth, int tableHeight, QSize card, int messageHeight, int leastGap = 0);
/// The smallest side a card shrunk to fit the table takes.
constexpr int MinShrunkCardSide = 8;
/// 1 when cards of the deck's own size fit the table (LayoutFits); otherwise the largest scale below 1 at
/// which they do, the card's height a whole number of pixels; when none does, the scale that makes the
/// card's shorter side MinShrunkCardSide.
double ShrunkCardScale(int tableWidth, int tableHeight, QSize deckSize, int messageHeight);
/// The largest of CardScales at which the layout still fits a table of that size: the gaps between the
/// columns and to the table's sides at least LeastCardGap, every card inside the table, and the message
/// line (of that height, in the middle of the table) clear of both rows. 1 when not even the deck's own
/// size fits.
double FittingCardScale(int tableWidth, int tableHeight, QSize deckSize, int messageHeight);
