#pragma once

#include <QImage>
#include <QList>

// The program's own pictures, compiled into it: the bank sign over the bank's money display, the two
// turn markers and the program's icon.

/// "BANK": 32 x 43, the word BANK over bank notes and coins on a light grey ground, opaque.
QImage DrawBankPicture();
/// A brain, 32 x 32 on a transparent ground: the marker of whose turn it is. The computer's brain
/// faces the other way and is a cooler pink than the player's.
QImage DrawBrainPicture(bool computer);
/// The icon at the given side (16 .. 256): a card table with two cards on it, on a transparent ground.
QImage DrawIconPicture(int side);
/// The sides at which the icon is drawn.
QList<int> IconSides();
