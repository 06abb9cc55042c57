#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

// The four-colour deck: spades black, hearts red, diamonds blue, clubs green, so that a glance at a card's
// colour tells its suit. The red is a vermilion and the green a bluish green: a player who confuses red
// and green (protanopia, deuteranopia) still sees them apart, and each stands out on the white card.

/// The colour of a suit, 1..4 (S, C, D, H), in the four-colour deck.
QColor FourColourSuitColour(int suit);

/// The text of an SVG card deck once for each suit (the text for suit s at index s - 1), with that suit's
/// ink repainted in FourColourSuitColour(s); each suit's cards are drawn from their own text.
///
/// A paint is a plain colour given as the fill or the stroke of an element, in an attribute or in its
/// style attribute. Paints that the deck puts on cards of all four suits, by one element or by copies,
/// belong to the card (its ground and outline) and stay. Of the others, a suit's ink is the colour that
/// paints its number cards (2 to 10) most often, together with shades very near it. The ink is repainted
/// wherever it paints a number card or an ace of the suit. On a court card it is repainted only where all
/// it paints are drawings that the deck repeats, as shared symbols or as copies at other places, on other
/// cards of one suit (the suit marks) or of one rank (the index); the figure, whose drawings are its own
/// or shared by figures of several suits and ranks, keeps its colours. Gradients, style sheets and
/// embedded pictures keep theirs. On failure (the text is not XML, or no plain colour paints a suit's
/// number cards): an empty list and the reason.
QList<QByteArray> FourColourSuitTexts(const QByteArray& svgText, QString* error);
