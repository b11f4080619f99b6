#pragma once

#include <signal.h>

#include <array>

namespace mojitally::Platform::detail {

// While it lives, SIGTERM, SIGINT and SIGHUP wait: each that arrives is noted, and once the object
// goes, the program's own handling is back and every noted signal is raised again. A save is
// short, so a stop asked for during it comes a moment later, after the save finished and its
// temporary file is gone. Blocking the signals would not do: the process-wide handling reaches
// every thread, and a thread that does not block them (Qt starts some) would still stop the
// program. Saves do not run at the same time on several threads.
class DeferredStopSignals {
  public:
    DeferredStopSignals();
    ~DeferredStopSignals();
    DeferredStopSignals(const DeferredStopSignals&) = delete;
    DeferredStopSignals& operator=(const DeferredStopSignals&) = delete;

  private:
    static constexpr std::array<int, 3> Signals = {SIGTERM, SIGINT, SIGHUP};
    std::array<struct sigaction, 3> previous_{};
    std::array<bool, 3> replaced_{};
};

}  // namespace mojitally::Platform::detail
