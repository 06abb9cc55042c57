#pragma once

#include <QDomElement>
#include <QString>

/// What an SVG shape draws, wherever it stands: its tag, its attributes and its text, without its id, an
/// editor's notes (attributes with a namespace prefix) and its place. The place is taken out of x, y, cx
/// and cy (left out), of a transform that moves (its translation left out) and of path data and points
/// (every absolute coordinate taken relative to the start point), so that two copies of one outline at
/// different places, as card decks draw the same pip or index on many cards, give the same text.
QString PlacelessShape(const QDomElement& element);
