#pragma once
#include <QObject>

class QSocketNotifier;

namespace zq {

// The signals with which a session, a closed terminal or a user ends a program: SIGTERM, SIGHUP and
// SIGINT. Once caught, each arrives in the event loop as received(), where the program can do what it
// must before it ends; with nobody listening the process ends by the signal at once, as if uncaught.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Catches the signals from the first call on, for as long as the application object lives.
    static TerminationSignals& Instance();
    // The signals take their default again: they end the program at once.
    ~TerminationSignals() override;

signals:
    void received(int signal);

private:
    TerminationSignals();
    void Deliver();
    QSocketNotifier* notifier_ = nullptr;
};

// Ends the process by the signal as an uncaught one would.
[[noreturn]] void EndBySignal(int signal);

} // namespace zq
