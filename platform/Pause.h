#pragma once

#include <functional>

class QObject;

// The real host's pause: the window's thread waits in the event loop, so that paints, resizes, a close
// and a screen reader's questions are served meanwhile. The user's input that arrives during it is held
// and comes, in its order, once the handler that paused has returned (or lets queued messages through),
// as it did when the pause slept: no click or key reaches the table's handlers in the middle of an
// animation. A close is not input: it is served at once.

/// Waits the given time, at the pace of the process (Pace.h), served as above. A pause asked for right after
/// the end of the last one counts from that end, so that the drawing of a frame is not added to the
/// animation's time.
void PauseServingWindow(int milliseconds);
/// Whether such a pause is running now: whatever the event loop starts meanwhile (a screen reader's
/// action) lands in the middle of an animation.
bool Pausing();
/// Runs the action at once when no pause is running; else after the pauses, with the held input, in
/// order. Nothing runs when the context is gone by then.
void AfterPauses(QObject* context, std::function<void()> action);
