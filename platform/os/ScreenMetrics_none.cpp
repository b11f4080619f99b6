#include "platform/os/ScreenMetrics.h"

// A build without the display's libraries: there is never a reachable display.
namespace mojitally::Platform {

ScreenConnection::ScreenConnection() : display_(nullptr) {}

ScreenConnection::~ScreenConnection() = default;

ScreenMetrics ScreenConnection::Read() const {
    return {};
}

ScreenMetrics ReadScreenMetrics() {
    return ScreenConnection().Read();
}

}  // namespace mojitally::Platform
