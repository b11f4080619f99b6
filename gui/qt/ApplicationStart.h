#pragma once

#include <QApplication>
#include <memory>

namespace Gui {

// The application object on the display the environment names (after ChoosePlatform, X11 where
// the session offers it). Qt aborts the process when no platform plugin can open one; this ends
// it with a message that says which display was asked for and exit status 1 instead. Qt's own
// messages of a successful start are passed on.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

// Whether making the application object will change the environment: Qt takes a launcher's
// start-up notice (DESKTOP_STARTUP_ID, XDG_ACTIVATION_TOKEN) out of it, so that the programs it
// starts do not answer it again. Removing a variable moves the ones after it, and a thread
// reading another variable at that moment can miss it.
bool ApplicationChangesEnvironment();

}  // namespace Gui
