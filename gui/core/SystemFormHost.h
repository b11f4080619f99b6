#pragma once

#include <exception>

#include "gui/core/Application.h"
#include "gui/core/FormHost.h"
#include "platform/os/OsServices.h"

namespace mojitally::Gui {

// What every host on a real window system serves alike: the application's pending messages,
// a sleep of the user-interface thread and the application's report of an error. Only in this
// header, so that a test program whose host is a recorder need not define the application.
class SystemFormHost : public FormHost {
  public:
    void ProcessMessages() override { ProcessPendingMessages(); }
    void Sleep(int milliseconds) override { Platform::SleepMilliseconds(milliseconds); }
    void ReportError(const std::exception& error) override { Gui::ReportError(error); }
};

}  // namespace mojitally::Gui
