#include "gui/core/GifCodes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/gui/core/GifBytes.h"
#include "tests/gui/core/GifEncoder.h"

using namespace mojitally;

namespace {

using mojitally::Gui::DecodeGifCodes;
using mojitally::TestSupport::Bytes;
using mojitally::TestSupport::EncodeGifCodes;

std::vector<uint8_t> Decoded(const std::string& codes, size_t count, bool* ok = nullptr) {
    std::vector<uint8_t> indices(count);
    const bool decoded = DecodeGifCodes(codes, indices);
    if (ok) *ok = decoded;
    return decoded ? indices : std::vector<uint8_t>{};
}

// Random runs of a few colours compress well: the table fills, codes grow to 12 bits, and
// strings that name themselves before they are complete (the "KwKwK" case) come up.
std::vector<uint8_t> Runs(size_t count, int colours, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> indices;
    while (indices.size() < count) {
        const uint8_t index = uint8_t(random() % unsigned(colours));
        indices.insert(indices.end(), std::min<size_t>(random() % 9 + 1, count - indices.size()),
                       index);
    }
    return indices;
}

TEST(GifCodes, GivesBackWhatTheTextbookEncoderEncoded) {
    const struct {
        const char* name;
        int minimum;
        size_t count;
        bool clearWhenFull;
    } rows[] = {
        {"one pixel", 2, 1, true},
        {"the smallest code size", 2, 5000, true},
        {"sixteen colours", 4, 3000, true},
        {"a full table, then cleared", 8, 200000, true},
        {"a full table, kept without clearing", 8, 200000, false},
        {"a full table of four colours, kept", 2, 100000, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<uint8_t> indices = Runs(row.count, 1 << row.minimum, 7);
        EXPECT_EQ(Decoded(EncodeGifCodes(indices, row.minimum, row.clearWhenFull), row.count),
                  indices);
    }
}

// Three zeros with a minimum code size of 2: clear (4), 0, then 6, the string about to be added
// (0 0), then end (5), three bits each.
TEST(GifCodes, ACodeMayNameTheStringItAdds) {
    EXPECT_EQ(Decoded(Bytes({2, 2, 0x84, 0x0B, 0}), 3), (std::vector<uint8_t>{0, 0, 0}));
}

TEST(GifCodes, StopsAtTheLastPixelItIsAskedFor) {
    const std::vector<uint8_t> indices = Runs(1000, 4, 3);
    EXPECT_EQ(Decoded(EncodeGifCodes(indices, 2), 600),
              std::vector<uint8_t>(indices.begin(), indices.begin() + 600));
}

TEST(GifCodes, MalformedDataFailsWithoutReadingPastIt) {
    const std::string good = EncodeGifCodes(Runs(400, 16, 5), 4);
    const struct {
        const char* name;
        std::string codes;
        size_t count;
    } rows[] = {
        {"no data", "", 1},
        {"minimum code size 1", Bytes({1, 1, 0x01, 0}), 1},
        {"minimum code size 9", Bytes({9, 2, 0x00, 0x02, 0}), 1},
        // clear (4), then 7, which is not in the table yet.
        {"a code past the table", Bytes({2, 1, 0x3C, 0}), 1},
        // clear (4), then 6 with no string before it to add.
        {"a code naming the next string first", Bytes({2, 1, 0x34, 0}), 1},
        {"the end code before the last pixel", good, 401},
        {"the data ending before the last pixel", good.substr(0, good.size() / 2), 400},
        {"a sub-block longer than the data", Bytes({2, 200, 0x84, 0x0B}), 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        bool ok = true;
        Decoded(row.codes, row.count, &ok);
        EXPECT_FALSE(ok);
    }
}

// A cut of valid data either still holds every pixel's code (only the end code or the terminator
// is lost) and decodes whole, or fails; none reads past its end (the sanitizers watch).
TEST(GifCodes, EveryCutOfValidDataDecodesWholeOrFails) {
    const std::vector<uint8_t> indices = Runs(300, 4, 9);
    const std::string good = EncodeGifCodes(indices, 2);
    for (size_t length = 0; length < good.size(); ++length) {
        SCOPED_TRACE(length);
        const std::string cut = good.substr(0, length);
        bool ok = false;
        const std::vector<uint8_t> decoded = Decoded(cut, indices.size(), &ok);
        if (ok) {
            EXPECT_EQ(decoded, indices);
        }
        if (length + 3 < good.size()) {
            EXPECT_FALSE(ok);
        }
    }
}

}  // namespace
