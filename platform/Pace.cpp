/*
 * Scales pauses and slide steps by the pace passed in; the process-wide pace is only stored here,
 * so callers fetch it with CurrentPace.
 */
#include "Pace.h"

#include <algorithm>

namespace {
constexpr std::int64_t NsPerMs = 1'000'000;
constexpr int FastShare = 4; // Fast takes a quarter

Pace processPace = Pace::Normal;
} // namespace

Pace PaceNumbered(int number) {
    switch (number) {
    case static_cast<int>(Pace::Fast):
        return Pace::Fast;
    case static_cast<int>(Pace::Instant):
        return Pace::Instant;
    default:
        return Pace::Normal;
    }
}

std::int64_t PacedNanoseconds(Pace pace, int milliseconds) {
    // Negative requests count as zero; the 64-bit NsPerMs keeps the product from overflowing an
    // int.
    const std::int64_t asked = std::max(milliseconds, 0) * NsPerMs;
    switch (pace) {
    case Pace::Fast:
        return asked / FastShare;
    case Pace::Instant:
        return std::min(asked, InstantReadingMs * NsPerMs);
    case Pace::Normal:
        break;
    }
    return asked;
}

int PacedMilliseconds(Pace pace, int milliseconds) {
    // Half a millisecond is added before truncating: at Fast, 10 ms is 2.5 ms and gives 3, while 1
    // ms gives 0.
    return static_cast<int>((PacedNanoseconds(pace, milliseconds) + NsPerMs / 2) / NsPerMs);
}

int PacedSlideStep(Pace pace, int step, int pause) {
    switch (pace) {
    case Pace::Fast:
        // With no pause to shorten, the step grows instead: 5 pixels become 20.
        return pause <= 0 ? step * FastShare : step;
    case Pace::Instant:
        return 0;
    case Pace::Normal:
        break;
    }
    return step;
}

bool PaceAnimates(Pace pace) {
    return pace != Pace::Instant;
}

Pace CurrentPace() {
    return processPace;
}

void SetCurrentPace(Pace pace) {
    processPace = pace;
}
