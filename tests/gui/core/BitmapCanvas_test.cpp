#include "gui/core/BitmapCanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace mojitally::Gui;

constexpr uint32_t White = 0xFFFFFFFF;
constexpr uint32_t Navy = 0xFF182040;

// The text engine is the window system's; these tests draw no text.
class NoTextCanvas : public BitmapCanvas {
  public:
    using BitmapCanvas::BitmapCanvas;
    void SetFontFamily(const std::u16string&) override {}
    void SetFontSize(float) override {}
    float TextWidth(const std::u16string&) override { return 0; }
    void FillText(const RectF&, const std::u16string&, WordWrap, float, TextDirection, TextAlign,
                  TextAlign) override {}
};

// A white 12 x 12 device bitmap at `scale`, clipped to `clip`.
class BitmapPaint : public testing::Test {
  protected:
    NoTextCanvas Canvas(float scale, PixelRect clip = {0, 0, 12, 12}) {
        return NoTextCanvas({pixels.data(), 12, 12}, scale, clip);
    }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * 12 + size_t(x)]; }
    // The pixels of that colour, as a rectangle; empty when there are none or they are no
    // rectangle.
    PixelRect Area(uint32_t colour) const {
        PixelRect area{12, 12, 0, 0};
        int count = 0;
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                if (At(x, y) != colour) continue;
                ++count;
                area = {std::min(area.Left, x), std::min(area.Top, y), std::max(area.Right, x + 1),
                        std::max(area.Bottom, y + 1)};
            }
        }
        if (count == 0 || count != (area.Right - area.Left) * (area.Bottom - area.Top)) return {};
        return area;
    }

    std::vector<uint32_t> pixels = std::vector<uint32_t>(144, White);
};

// A pixel is filled when its centre lies inside, after translation and scaling, within the clip.
TEST_F(BitmapPaint, FillsThePixelsWhoseCentresLieInside) {
    const struct {
        const char* name;
        float scale;
        RectF rect;
        PixelRect clip;
        PixelRect filled;
    } rows[] = {
        {"whole pixels", 1, {2, 3, 5, 7}, {0, 0, 12, 12}, {2, 3, 5, 7}},
        {"half pixels reach the pixel they cover half",
         1,
         {1.5f, 1.5f, 3.5f, 3.5f},
         {0, 0, 12, 12},
         {1, 1, 3, 3}},
        {"scaled by 1.5", 1.5f, {2, 2, 6, 4}, {0, 0, 12, 12}, {3, 3, 9, 6}},
        {"clipped", 1, {0, 0, 12, 12}, {4, 5, 6, 7}, {4, 5, 6, 7}},
        {"beyond the bitmap", 1, {-5, -5, 30, 2}, {-10, -10, 40, 40}, {0, 0, 12, 2}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::fill(pixels.begin(), pixels.end(), White);
        NoTextCanvas canvas = Canvas(row.scale, row.clip);
        canvas.SetFillColor(Navy);
        canvas.FillRect(row.rect, 1);
        EXPECT_EQ(Area(Navy), row.filled);
    }
}

TEST_F(BitmapPaint, RestoreUndoesTranslationAndClip) {
    NoTextCanvas canvas = Canvas(2);
    canvas.SetFillColor(Navy);
    canvas.Save();
    canvas.Translate(1, 1);
    canvas.ClipRect({0, 0, 2, 1});
    canvas.FillRect({-1, -1, 10, 10}, 1);
    EXPECT_EQ(Area(Navy), (PixelRect{2, 2, 6, 4}));
    canvas.Restore();
    canvas.FillRect({0, 0, 1, 1}, 1);
    EXPECT_EQ(At(0, 0), Navy);
    EXPECT_EQ(At(1, 1), Navy);
    EXPECT_EQ(At(2, 0), White);
}

TEST_F(BitmapPaint, HalfOpaqueFillsBlend) {
    NoTextCanvas canvas = Canvas(1);
    canvas.SetFillColor(0xFF000000);
    canvas.FillRect({0, 0, 1, 1}, 0.5f);
    canvas.SetFillColor(0x80000000);
    canvas.FillRect({1, 0, 2, 1}, 1);
    EXPECT_EQ(At(0, 0), 0xFF808080);
    EXPECT_EQ(At(1, 0), 0xFF7F7F7F);
}

// Scaled up 3 times: the middle of each picture pixel keeps its colour, a transparent one
// leaves what was below, and pixels between two are blended.
TEST_F(BitmapPaint, DrawImageScalesBilinearlyOverWhatIsBelow) {
    const uint32_t red = 0xFFFF0000, blue = 0xFF0000FF, clear = 0x00000000;
    const uint32_t picture[] = {red, clear, blue, red};
    NoTextCanvas canvas = Canvas(1);
    canvas.DrawImage({0, 0, 6, 6}, {picture, 2, 2});
    EXPECT_EQ(At(1, 1), red);
    EXPECT_EQ(At(4, 1), White);
    EXPECT_EQ(At(1, 4), blue);
    EXPECT_EQ(At(4, 4), red);
    const uint32_t between = At(1, 3);  // a third of the way from red to blue
    EXPECT_GT(between & 0xFF, 0u);
    EXPECT_GT((between >> 16) & 0xFF, 0u);
    EXPECT_EQ(At(6, 6), White) << "outside the target";
}

// Scaled down by two, each device pixel is the mean of a 2 x 2 block.
TEST_F(BitmapPaint, DrawImageHalvedAveragesBlocks) {
    std::vector<uint32_t> picture(16, 0xFF000000);
    picture[0] = picture[1] = picture[4] = picture[5] = 0xFFFFFFFF;
    picture[2] = 0xFFFFFFFF;
    NoTextCanvas canvas = Canvas(1);
    canvas.DrawImage({0, 0, 2, 2}, {picture.data(), 4, 4});
    EXPECT_EQ(At(0, 0), 0xFFFFFFFF);
    EXPECT_EQ(At(1, 0), 0xFF404040);
    EXPECT_EQ(At(0, 1), 0xFF000000);
}

}  // namespace
