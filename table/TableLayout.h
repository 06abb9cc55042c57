#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <functional>

// The arithmetic of the table's layout: five columns with equal gaps, shared by both rows, the computer's
// row 40 pixels from the top and the player's 40 pixels from the bottom (further on a grown table).

constexpr int ComputerRowTop = 40;
// A card that has never been dealt waits at this left edge, outside the table.
constexpr int ParkedLeft = -100;
// The deal gathers the cards above the table, at this top, before it slides them to their places.
constexpr int GatheredTop = -100;
// The sizes the cards may take when they fit the table: the deck's own size up to twice it, by quarters.
constexpr std::array<double, 5> CardScales = {1.0, 1.25, 1.5, 1.75, 2.0};
// The table of the smallest window (550 pixels wide) beside the 59-pixel money panel.
constexpr int SmallestTableWidth = 491;

/// Top of the player's row on a table of the given height, rowMargin above its bottom edge.
int PlayerRowTopFor(int tableHeight, int cardHeight, int rowMargin = ComputerRowTop);
/// The resting places of Card1..Card10: the player's row in entries 0..4, the computer's in 5..9, each row
/// rowMargin from its edge of the table. The gap between columns truncates toward zero, so it goes
/// negative (the cards overlap) on a narrow table.
std::array<QPoint, 10> CardSlotsFor(int tableWidth, int tableHeight, int cardWidth, int cardHeight,
                                    int rowMargin = ComputerRowTop);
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
/// line (of that height, in the middle of the table) clear of both rows, which lie rowMargin from the
/// table's edges.
bool LayoutFits(int tableWidth, int tableHeight, QSize card, int messageHeight, int leastGap = 0,
                int rowMargin = ComputerRowTop);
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

// The table grown with the cards: with the cards fitting the table, the panels beside and below it, the
// buttons, the money plates, the turn markers, the fonts of the texts and the margins of the rows and of
// the status lines take the cards' scale too, so that a large window shows the smallest one enlarged
// rather than small controls around large cards. At scale 1 every value is the designed one.

/// The money panel's width and the button panel's height on the smallest window.
constexpr int DesignedMoneyPanelWidth = 59;
constexpr int DesignedButtonPanelHeight = 41;

/// Every size and margin of the table at one scale, in pixels.
struct GrownTable {
    double Scale = 1.0;
    int MoneyPanelWidth = DesignedMoneyPanelWidth;
    int ButtonPanelHeight = DesignedButtonPanelHeight;
    /// Button2, Button5, Button6, Button7 and Button4 in the button panel, from left to right.
    std::array<QRect, 5> Buttons{};
    int ButtonFontHeight = 19;
    /// Label1 and Label2, the status lines.
    int StatusFontHeight = 19;
    /// Label10, the message line.
    int MessageFontHeight = 21;
    /// The computer's row's top, and the player's row's distance from the table's bottom edge.
    int RowMargin = ComputerRowTop;
    /// Label1's top, and Label2's distance from the table's bottom edge.
    int LabelMargin = 10;
    /// The turn markers, Image2 and Image3, are squares of this side.
    int MarkerSide = 32;
    /// The money plates' left edge in the money panel and their width.
    int PlateLeft = 3;
    int PlateWidth = 53;
    /// The computer's plate's top, and the player's plate's distance from the panel's bottom edge.
    int PlateMargin = 2;
};

/// A designed length at a scale: multiplied and rounded, halves to even.
int GrownLength(int designed, double scale);
/// The table's sizes at a scale. Each button spans the grown places of its designed edges, so buttons
/// side by side stay side by side.
GrownTable GrownTableAt(double scale);
/// The table's size in a central area of that size, beside the money panel and above the button panel of
/// that scale.
QSize GrownTableSize(QSize area, double scale);
/// With the cards fitting the table: the largest of CardScales at which the whole table, grown to it, fits
/// a central area of that size. The cards of that scale lie on the table that the grown panels leave as
/// LayoutFits asks, with the rows' margin grown and the message line as high as messageLine gives for that
/// scale; the message line, as wide as it gives, ends inside the table; the row of buttons keeps its grown
/// margin to the area's right edge. Never larger than FittingCardScale gives beside the designed panels,
/// and 1 when no larger scale fits.
double GrownTableScale(QSize area, QSize deckSize, const std::function<QSize(double scale)>& messageLine);
