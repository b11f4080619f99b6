#pragma once

#include <signal.h>

#include <array>

namespace mojitally::Platform::detail {

// While it lives, SIGTERM, SIGINT and SIGHUP wait: each that arrives is noted, and once the object
// goes, the program's own handling is back and every noted signal is raised again. A save is
// short, so a stop asked for during it comes a moment later, after the save finished and its
// temporary file is gone. The program's own saves run in the save process, which ignores these
// signals altogether (SaveProcess_posix.cpp); this holds the saves made on a thread of a program
// that runs others (SettingsSaver's own thread, where the save process is gone or was never
// started), where blocking the signals would not do: the process-wide handling reaches every
// thread, and one that does not block them would still stop the program. Saves do not run at
// the same time on several threads.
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
