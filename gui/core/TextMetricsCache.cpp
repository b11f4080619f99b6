/*
 * Width and LineHeight share one map keyed by font, kind of figure and text, and measure runs only
 * on a miss.
 */
#include "gui/core/TextMetricsCache.h"

namespace mojitally::Gui {

float TextMetricsCache::Width(const Font& font, const std::u16string& text,
                              const std::function<float()>& measure) {
    return Find({font, Figure::Width, text}, measure);
}

float TextMetricsCache::LineHeight(const Font& font, const std::function<float()>& measure) {
    return Find({font, Figure::LineHeight, {}}, measure);
}

float TextMetricsCache::Find(Key key, const std::function<float()>& measure) {
    if (auto known = figures_.find(key); known != figures_.end()) return known->second;
    // At Capacity the whole map is dropped rather than one entry, and later repaints fill it
    // again.
    if (figures_.size() >= Capacity) figures_.clear();
    const float figure = measure();
    figures_.emplace(std::move(key), figure);
    return figure;
}

}  // namespace mojitally::Gui
