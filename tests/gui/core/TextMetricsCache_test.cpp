#include "gui/core/TextMetricsCache.h"

#include <gtest/gtest.h>

using namespace mojitally;

namespace {

using mojitally::Gui::TextMetricsCache;

// Each figure is measured once for its font and text; another family, size, device scale or
// text is measured anew.
TEST(TextMetricsCache, MeasuresEachFigureOnce) {
    TextMetricsCache cache;
    int measured = 0;
    auto measure = [&measured](float figure) {
        return [&measured, figure] {
            ++measured;
            return figure;
        };
    };
    const TextMetricsCache::Font font{u"A", 30, 1};
    EXPECT_EQ(cache.Width(font, u"text", measure(100)), 100);
    EXPECT_EQ(cache.Width(font, u"text", measure(-1)), 100);
    EXPECT_EQ(cache.LineHeight(font, measure(40)), 40);
    EXPECT_EQ(cache.LineHeight(font, measure(-1)), 40);
    EXPECT_EQ(measured, 2);
    for (const TextMetricsCache::Font& other :
         {TextMetricsCache::Font{u"B", 30, 1}, TextMetricsCache::Font{u"A", 31, 1},
          TextMetricsCache::Font{u"A", 30, 1.5f}}) {
        EXPECT_EQ(cache.Width(other, u"text", measure(7)), 7);
    }
    EXPECT_EQ(cache.Width(font, u"other", measure(8)), 8);
    EXPECT_EQ(measured, 6);
}

// Texts that keep changing make the cache start afresh, not grow.
TEST(TextMetricsCache, KeepsNoMoreThanItsCapacity) {
    TextMetricsCache cache;
    int measured = 0;
    auto measure = [&measured] { return float(++measured); };
    const TextMetricsCache::Font font{u"A", 30, 1};
    for (size_t i = 0; i <= TextMetricsCache::Capacity; ++i) {
        cache.Width(font, std::u16string(i, u'x'), measure);
    }
    cache.Width(font, u"", measure);
    EXPECT_EQ(measured, int(TextMetricsCache::Capacity) + 2);
}

}  // namespace
