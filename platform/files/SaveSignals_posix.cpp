/*
 * Swaps in a handler that only records SIGTERM, SIGINT and SIGHUP, then puts the earlier handlers
 * back and raises each recorded signal again.
 */
#include "platform/files/SaveSignals_posix.h"

#include <unistd.h>

namespace mojitally::Platform::detail {
namespace {

volatile sig_atomic_t noted[NSIG];

extern "C" void NoteSignal(int number) {
    noted[number] = 1;
}

}  // namespace

DeferredStopSignals::DeferredStopSignals() {
    struct sigaction noting {};
    noting.sa_handler = NoteSignal;
    sigemptyset(&noting.sa_mask);
    noting.sa_flags = SA_RESTART;
    for (size_t i = 0; i < Signals.size(); ++i) {
        // Cleared before the handler goes in, so a signal noted by an earlier object is not raised
        // twice.
        noted[Signals[i]] = 0;
        if (sigaction(Signals[i], nullptr, &previous_[i]) != 0) continue;
        // A signal the program ignores stays ignored.
        if (previous_[i].sa_handler == SIG_IGN) continue;
        replaced_[i] = sigaction(Signals[i], &noting, nullptr) == 0;
    }
}

DeferredStopSignals::~DeferredStopSignals() {
    for (size_t i = 0; i < Signals.size(); ++i) {
        if (!replaced_[i]) continue;
        sigaction(Signals[i], &previous_[i], nullptr);
        // Raised after the earlier handler is back, so it gets the signal.
        if (noted[Signals[i]]) kill(getpid(), Signals[i]);
    }
}

}  // namespace mojitally::Platform::detail
