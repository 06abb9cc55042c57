#pragma once

#include <cstdint>

// The pace of the table: how long its pauses last and whether its cards slide and turn through frames. The
// player chooses it; every pause and every card consults the one pace of the process, so that what the
// table does and in which order stays the same at every pace, only sooner.
enum class Pace : std::uint8_t {
    Normal = 0,  // the pauses and slides as they were always played
    Fast = 1,    // every pause and every slide at a quarter
    Instant = 2, // no frames at all; a pause only where a message must be read, and a short one
};

/// The pace a number of the settings file stands for; anything else reads as Normal.
Pace PaceNumbered(int number);

/// How long a pause asked for as `milliseconds` lasts at `pace`, in nanoseconds (a quarter of a pause of
/// one millisecond is kept exactly). At Instant the only pauses left are those where a message is read:
/// they last at most InstantReadingMs.
std::int64_t PacedNanoseconds(Pace pace, int milliseconds);
/// The same in whole milliseconds, rounded, for a timer.
int PacedMilliseconds(Pace pace, int milliseconds);
/// The step length, in pixels, of a card's slide asked for with `step` and `pause` per frame. At Fast a slide
/// whose frames do not pause (it runs as fast as the frames are drawn) takes a quarter of the frames; one
/// with pauses keeps its frames, as the pauses take the quarter. At Instant 0: the card is placed at once.
int PacedSlideStep(Pace pace, int step, int pause);
/// Whether cards move and turn through frames at `pace`: at Instant they show their end at once.
bool PaceAnimates(Pace pace);

/// The longest pause at Instant.
constexpr int InstantReadingMs = 300;

/// The pace of this process: the pauses of the real host and the cards' animations follow it.
Pace CurrentPace();
/// Sets the pace of this process (the table does, from the player's choice).
void SetCurrentPace(Pace pace);
