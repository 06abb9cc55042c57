#include "AnimationTuning.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

void TuneForAnimation() {
    // Over X11 shared memory, Qt waits for the server to confirm it has read the last frame before it
    // draws the next one into the same area: a round trip per animation step. A card's frame is a few
    // dozen kilobytes, cheaper sent over the connection than that wait. A player's own choice stands.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
    }
#ifdef Q_OS_LINUX
    // The kernel may wake a sleeper up to 50 microseconds late to group wake-ups; a flip of twenty
    // 2-millisecond pauses would run a few per cent slow. One microsecond keeps the pauses as asked.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
}
