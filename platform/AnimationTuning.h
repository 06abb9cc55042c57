#pragma once

// The card animations are runs of small synchronous frames: each step repaints the card's old and new area
// at once and then sleeps a few milliseconds. Two settings of the process keep that drawing cheap and the
// sleeps close to what they ask for; call this first in main(), before the application object exists.
void TuneForAnimation();
