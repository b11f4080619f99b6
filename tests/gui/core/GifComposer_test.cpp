/*
 * Tests GifComposer, which keeps one picture of the logical screen. Each Compose lays a frame's
 * pixels over its rectangle, where a zero pixel leaves what lies below, after first disposing of
 * the frame before it as that frame asked. Picture gives a view of the result, and Restart clears
 * it to zero.
 */
#include "gui/core/GifComposer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace mojitally::Gui;

// Opaque colours that differ only in the low byte; _ is zero, which is both a transparent frame
// pixel and the cleared picture.
constexpr uint32_t A = 0xFF0000AA, B = 0xFF0000BB, C = 0xFF0000CC, _ = 0;

// A 3 x 2 picture: a whole first frame, then a frame over its middle column with a transparent
// lower pixel, disposed of as the row says, then a 1 x 1 frame at the top right.
TEST(GifComposer, DisposesOfEachFrameAsItAsksBeforeTheNext) {
    // The second picture is the same in every row, because a frame's disposal only shows once the
    // next frame is composed.
    const struct {
        const char* name;
        GifDisposal disposal;
        std::vector<uint32_t> second, third;
    } rows[] = {
        {"kept", GifDisposal::Keep, {A, B, A, A, A, A}, {A, B, C, A, A, A}},
        {"unspecified is kept", GifDisposal::Unspecified, {A, B, A, A, A, A}, {A, B, C, A, A, A}},
        {"restored to the background",
         GifDisposal::RestoreBackground,
         {A, B, A, A, A, A},
         {A, _, C, A, _, A}},
        {"restored to what was before",
         GifDisposal::RestorePrevious,
         {A, B, A, A, A, A},
         {A, A, C, A, A, A}},
    };
    const uint32_t whole[] = {A, A, A, A, A, A};
    const uint32_t column[] = {B, _};
    const uint32_t corner[] = {C};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        GifComposer composer(3, 2);
        // The 3 x 2 picture is read row after row, so index 1 is the top of the middle column and
        // index 4 its bottom.
        auto picture = [&] {
            const ImageView view = composer.Picture();
            return std::vector<uint32_t>(view.Pixels, view.Pixels + 6);
        };
        composer.Compose({0, 0, 3, 2, GifDisposal::Keep}, whole);
        composer.Compose({1, 0, 1, 2, row.disposal}, column);
        EXPECT_EQ(picture(), row.second);
        composer.Compose({2, 0, 1, 1, GifDisposal::Keep}, corner);
        EXPECT_EQ(picture(), row.third);
        composer.Restart();
        EXPECT_EQ(picture(), std::vector<uint32_t>(6, _));
    }
}

TEST(GifComposer, FramesReachingOutsideThePictureAreCut) {
    GifComposer composer(2, 2);
    const uint32_t frame[] = {A, B, C, A, B, C, A, B, C};
    // Only the frame's top row lands, at picture row 1, and of that row only x 0 and 1, which hold
    // B and C.
    composer.Compose({-1, 1, 3, 3, GifDisposal::RestoreBackground}, frame);
    const ImageView view = composer.Picture();
    EXPECT_EQ(std::vector<uint32_t>(view.Pixels, view.Pixels + 4),
              (std::vector<uint32_t>{_, _, B, C}));
    // Composing first restores the clipped last frame to the background, and this frame lies
    // wholly outside. The view taken earlier sees the change.
    composer.Compose({5, 5, 1, 1, GifDisposal::Keep}, frame);
    EXPECT_EQ(std::vector<uint32_t>(view.Pixels, view.Pixels + 4), (std::vector<uint32_t>(4, _)));
}

}  // namespace
