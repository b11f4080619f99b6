#pragma once

#include <QApplication>
#include <memory>

namespace mojitally::Gui {

// The application object on the display the environment names (after ChoosePlatform, X11 where
// the session offers it). Qt aborts the process when no platform plugin can open one; this ends
// it with a message that says which display was asked for and exit status 1 instead. Qt's own
// messages of a successful start are passed on.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

}  // namespace mojitally::Gui
