#pragma once

#include <cstddef>
#include <optional>

namespace mojitally::Gui {

// Of `count` things that lie in the window in creation order (controls, accessible parts), the
// topmost for which `hits` holds: later ones lie over earlier ones, as they are painted later.
template <typename Hits>
std::optional<size_t> Topmost(size_t count, Hits hits) {
    for (size_t i = count; i-- > 0;) {
        if (hits(i)) return i;
    }
    return std::nullopt;
}

}  // namespace mojitally::Gui
