#pragma once

#include <QImage>
#include <QList>

// The program's own pictures, compiled into it: the bank sign over the bank's money display, the two
// turn markers and the program's icon. The bank and the brains are drawn at a ratio: 1 for their own size,
// 2 for their sharp copies (NAME@2x) at twice the width and height, the same drawing finer.

/// "BANK": 32 x 43, the word BANK over bank notes and coins on a light grey ground, opaque.
QImage DrawBankPicture(int ratio = 1);
/// A brain, 32 x 32 on a transparent ground: the marker of whose turn it is. The computer's brain
/// faces the other way and is a cooler pink than the player's.
QImage DrawBrainPicture(bool computer, int ratio = 1);
/// The icon at the given side (16 .. 256): a card table with two cards on it, on a transparent ground.
QImage DrawIconPicture(int side);
/// The sides at which the icon is drawn.
QList<int> IconSides();
