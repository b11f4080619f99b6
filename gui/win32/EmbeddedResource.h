#pragma once

#include <string>
#include <string_view>

namespace mojitally::Gui {

// The bytes of a file embedded in the program's resources (RCDATA) under `name`; empty when
// there is none. They stay mapped as long as the program runs.
std::string_view EmbeddedResource(const std::string& name);

}  // namespace mojitally::Gui
