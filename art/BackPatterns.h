#pragma once

#include "CardOutline.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

// Card backs of our own: a pattern in two colours on a panel inside a white border, drawn as shapes, so it
// is sharp at every size and fits any deck's outline.

enum class BackDesign { Lattice, Rosettes, Scales, Guilloche, Tartan };

struct BackPattern {
    BackDesign Design = BackDesign::Lattice;
    QColor Ground; // the panel
    QColor Ink;    // the pattern on it
};

/// The design names as the packer's command line spells them ("lattice", "rosettes", ...).
QStringList BackDesignNames();
/// A pattern from "DESIGN:#RRGGBB:#RRGGBB" (ground, then ink); nothing and the reason when it is no pattern.
std::optional<BackPattern> ParseBackPattern(const QString& text, QString* error);
/// The back drawn at the outline's size, inside the outline.
QImage DrawPatternBack(const BackPattern& pattern, const CardOutline& outline, const QSize& size);
/// Backs for the slots a deck leaves empty, in order: every design once, each in its own colours.
QList<BackPattern> FillInBackPatterns();
