#include "Pause.h"

#include "Pace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {
// A pause asked for within this time after the last one returned belongs to the same animation: it counts
// from the end of the last one, so that the drawing of the frames between them is not added to the
// animation's time and every frame comes when the sum of the pauses before it says. Frames that came late
// make the next pauses shorter, by at most the catch-up limit: after a stall the animation goes on at its
// pace rather than rushing. Longer work between two pauses (or a dialog) starts a new count.
constexpr qint64 SameAnimationNs = 20'000'000;
constexpr qint64 CatchUpNs = 50'000'000;
constexpr qint64 NsPerMs = 1'000'000;

struct Pauses {
    QElapsedTimer clock;
    qint64 lastEnd = 0;
    qint64 lastReturn = std::numeric_limits<qint64>::min() / 2;
    int running = 0;
    // The level of the event loop that the running pause serves: a dialog opened from inside it runs a
    // loop of its own, whose input is the dialog's and is not held.
    int heldLevel = -1;
    // What came during the pauses, in order (held input, actions asked for), and whether a call to run it
    // is already queued.
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting;
    bool runQueued = false;
};

Pauses& PauseState() {
    static Pauses pauses;
    if (!pauses.clock.isValid()) {
        pauses.clock.start();
    }
    return pauses;
}

void RunWaiting() {
    Pauses& pauses = PauseState();
    pauses.runQueued = false;
    if (pauses.running > 0) {
        return; // queued as one pause ended, reached inside the next one: it comes again at that one's end
    }
    const auto waiting = std::exchange(pauses.waiting, {});
    for (const auto& [context, action] : waiting) {
        if (context) {
            action();
        }
    }
}

// What waits goes to the event loop, not to the handler that paused: that one may pause again at once.
void QueueWaiting() {
    Pauses& pauses = PauseState();
    if (pauses.running > 0 || pauses.runQueued || pauses.waiting.empty()) {
        return;
    }
    pauses.runQueued = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &RunWaiting, Qt::QueuedConnection);
}

bool IsUserInput(const QEvent& event) {
    // A shortcut's key has been taken by the time its event reaches the action: the action's event waits.
    return event.isInputEvent() || event.type() == QEvent::Shortcut || event.type() == QEvent::Leave;
}

// Installed on the application while a pause runs: takes the user's input out of the way and keeps a copy
// for later. The window system's own events (expose, resize, close) and posted calls pass.
class InputHold final : public QObject {
public:
    InputHold() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputHold() override { QCoreApplication::instance()->removeEventFilter(this); }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        Pauses& pauses = PauseState();
        if (!IsUserInput(*event) || QThread::currentThread()->loopLevel() != pauses.heldLevel) {
            return false;
        }
        std::shared_ptr<QEvent> copy(event->clone());
        pauses.waiting.emplace_back(receiver, [target = QPointer<QObject>(receiver), copy] {
            if (target) {
                QCoreApplication::sendEvent(target, copy.get());
            }
        });
        return true;
    }
};
} // namespace

void PauseServingWindow(int milliseconds) {
    Pauses& pauses = PauseState();
    const qint64 now = pauses.clock.nsecsElapsed();
    const qint64 from =
        now - pauses.lastReturn <= SameAnimationNs ? std::max(pauses.lastEnd, now - CatchUpNs) : now;
    // The pause asked for is the table's own; the pace chosen decides how long it lasts.
    const qint64 end = from + PacedNanoseconds(CurrentPace(), milliseconds);
    pauses.lastEnd = end;
    const int outerLevel = pauses.heldLevel;
    const int level = QThread::currentThread()->loopLevel();
    ++pauses.running;
    {
        InputHold hold;
        if (end - now >= NsPerMs / 2) {
            QEventLoop loop;
            QTimer timer;
            timer.setTimerType(Qt::PreciseTimer);
            timer.setSingleShot(true);
            QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
            timer.start(static_cast<int>((end - now + NsPerMs / 2) / NsPerMs));
            pauses.heldLevel = level + 1;
            loop.exec();
        } else {
            // Over before it began (a frame without a wait, or a late one): the window still answers once.
            pauses.heldLevel = level;
            QCoreApplication::processEvents();
        }
    }
    pauses.heldLevel = outerLevel;
    pauses.lastReturn = pauses.clock.nsecsElapsed();
    --pauses.running;
    QueueWaiting();
}

bool Pausing() {
    return PauseState().running > 0;
}

void AfterPauses(QObject* context, std::function<void()> action) {
    if (!Pausing()) {
        action();
        return;
    }
    PauseState().waiting.emplace_back(context, std::move(action));
}
