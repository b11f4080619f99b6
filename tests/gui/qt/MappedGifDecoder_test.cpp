#include "gui/qt/MappedGifDecoder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <string>

#include "tests/gui/core/FrameDecoderContract.h"

using namespace mojitally;

namespace {

std::string ReadAnimation() {
    QFile file(MOJITALLY_ANIMATION);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

TEST(MappedGifDecoder, DecodesEveryFrameOfTheAnimationWhole) {
    Gui::MappedGifDecoder decoder(MOJITALLY_ANIMATION);
    TestSupport::ExpectDecodesEveryFrameWhole(decoder, ReadAnimation());
}

// The first pixel of `frame` that differs from Qt's `image`, as "x, y"; empty when none does.
// Qt keeps the colour of a transparent pixel; transparent is all that counts.
std::string FirstDifference(const Gui::ImageView& frame, const QImage& image) {
    for (int y = 0; y < frame.Height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        const uint32_t* ours = frame.Pixels + ptrdiff_t{y} * frame.Width;
        for (int x = 0; x < frame.Width; ++x) {
            if (ours[x] != (row[x] >> 24 ? row[x] : 0)) {
                return std::to_string(x) + ", " + std::to_string(y);
            }
        }
    }
    return {};
}

// Qt's own GIF reader, an independent decoder, composes the same pictures from every frame of the
// animation, pixel for pixel.
TEST(MappedGifDecoder, EveryFrameIsTheOneQtsGifReaderComposes) {
    Gui::MappedGifDecoder decoder(MOJITALLY_ANIMATION);
    QImageReader reader(MOJITALLY_ANIMATION);
    QImage expected;
    int frames = 0;
    for (; reader.read(&expected); ++frames) {
        SCOPED_TRACE(frames);
        ASSERT_TRUE(decoder.ReadNextFrame());
        expected.convertTo(QImage::Format_ARGB32);
        ASSERT_EQ(decoder.Frame().Width, expected.width());
        ASSERT_EQ(decoder.Frame().Height, expected.height());
        ASSERT_EQ(FirstDifference(decoder.Frame(), expected), "");
    }
    EXPECT_EQ(size_t(frames), decoder.FrameList().size());
    EXPECT_FALSE(decoder.ReadNextFrame());
}

// The first frame is decoded ahead on another thread: a decoder let go of, or rewound, before
// it is read must neither hang nor lose its place.
TEST(MappedGifDecoder, TheFirstFrameDecodedAheadMayBeLeftOrRewound) {
    { Gui::MappedGifDecoder unread(MOJITALLY_ANIMATION); }
    Gui::MappedGifDecoder decoder(MOJITALLY_ANIMATION);
    EXPECT_TRUE(decoder.Frame().Empty());
    decoder.Rewind();
    ASSERT_TRUE(decoder.ReadNextFrame());
    EXPECT_EQ(decoder.Frame().Width, decoder.Width());
    EXPECT_GT(decoder.FrameDelay(), 0);
    ASSERT_TRUE(decoder.ReadNextFrame());
    EXPECT_EQ(decoder.FrameDelay(), decoder.FrameList()[1].Delay);
}

TEST(MappedGifDecoder, AMissingFileHasNoFrames) {
    Gui::MappedGifDecoder decoder("/nonexistent/picture.gif");
    EXPECT_TRUE(decoder.FrameList().empty());
    EXPECT_FALSE(decoder.ReadNextFrame());
    EXPECT_TRUE(decoder.Frame().Empty());
}

}  // namespace
