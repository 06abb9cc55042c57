#include "TerminationSignals.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr std::array<int, 3> Caught = {SIGTERM, SIGHUP, SIGINT};
// The writing end of the one pipe; a handler may only touch such a plain value.
volatile sig_atomic_t WritingEnd = -1;

void Handle(int signalNumber) {
    const int savedErrno = errno;
    const char number = static_cast<char>(signalNumber);
    // A full pipe already holds a signal that is yet to be read: one more says nothing new.
    [[maybe_unused]] const ssize_t written = ::write(WritingEnd, &number, 1);
    errno = savedErrno;
}

void SetHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : Caught) {
        sigaction(signalNumber, &action, nullptr);
    }
}
} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, Pipe) != 0) {
        return; // the signals keep their default: the process ends as it did
    }
    WritingEnd = Pipe[1];
    Notifier = new QSocketNotifier(Pipe[0], QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, &TerminationSignals::ReadPipe);
    SetHandler(Handle);
}

TerminationSignals::~TerminationSignals() {
    if (Notifier == nullptr) {
        return;
    }
    SetHandler(SIG_DFL);
    WritingEnd = -1;
    Notifier->setEnabled(false);
    ::close(Pipe[0]);
    ::close(Pipe[1]);
}

void TerminationSignals::ReadPipe() {
    char number = 0;
    while (::read(Pipe[0], &number, 1) == 1) {
        emit Received(number);
    }
}
