#pragma once

#include <QObject>
#include <QSocketNotifier>

// SIGTERM, SIGHUP and SIGINT (a kill, a terminal or session that goes away, Ctrl+C) would end the process at
// once, with nothing saved. While an object of this class lives they are caught instead, and reported
// through the event loop, where the program may save and end as it would at a close. A signal handler may
// do next to nothing safely: it writes the signal's number into a pipe, which the event loop watches.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    /// The signals end the process again, as they did before.
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    /// One of the signals came.
    void Received(int signalNumber);

private:
    void ReadPipe();

    int Pipe[2] = {-1, -1};
    QSocketNotifier* Notifier = nullptr;
};
