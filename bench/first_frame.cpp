// Starts a program and reports when its first window is mapped and when its first frame is drawn, as X
// sees them, and the program's peak memory at that moment.
//
// The X server reports every drawing to the screen through the DAMAGE extension (watched on the root
// window, so any window counts). The first frame is the burst of drawing that follows the map: it ends
// with the last drawing before a quiet gap, and its time is the time of that last drawing. Times are
// counted from the fork, in milliseconds, so the program's whole start (loading its libraries included)
// is in them.
//
// Usage: first_frame QUIET_MS TIMEOUT_MS PROGRAM [ARGUMENTS...]
// Output, one line: mapped_ms drawn_ms damage_events vmhwm_kib
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The high-water mark of the resident set, in KiB; -1 when the process is gone.
long PeakResidentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s QUIET_MS TIMEOUT_MS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const int quietMs = std::atoi(argv[1]);
    const int timeoutMs = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }

    double mapped = -1;
    double drawn = -1;
    long damages = 0;
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const double now = MillisecondsSince(start);
            if (event.type == MapNotify && mapped < 0) {
                mapped = now;
            } else if (event.type == damageEvent + XDamageNotify && mapped >= 0) {
                drawn = now;
                ++damages;
            }
        }
        const double now = MillisecondsSince(start);
        if (now > timeoutMs || (drawn >= 0 && now - drawn >= quietMs)) {
            break;
        }
        pollfd waiting{fd, POLLIN, 0};
        const double deadline = drawn >= 0 ? drawn + quietMs : timeoutMs;
        poll(&waiting, 1, static_cast<int>(deadline - now) + 1);
    }
    const long peak = PeakResidentKib(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (drawn < 0) {
        std::fprintf(stderr, "no frame within %d ms\n", timeoutMs);
        return 1;
    }
    std::printf("%.1f %.1f %ld %ld\n", mapped, drawn, damages, peak);
    return 0;
}
