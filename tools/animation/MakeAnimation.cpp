// Draws the typing animation frame by frame and writes it as a looping GIF.
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <exception>
#include <map>

#include "tools/animation/Figure.h"
#include "tools/animation/GifEncoder.h"
#include "tools/animation/Palette.h"
#include "tools/animation/Pose.h"

using namespace mojitally;

namespace {

// Prints the frame count and total time, then how many frames carry each delay, taken from the
// delays the encoder recorded.
void PrintSummary(const Animation::GifEncoder& encoder) {
    std::map<int, int> byDelay;
    int total = 0;
    // The comma operator counts the delay and adds it to the total in one statement.
    for (int delay : encoder.Delays()) ++byDelay[delay], total += delay;
    std::printf("%d frames, %d hundredths of a second\n", int(encoder.Delays().size()), total);
    for (const auto& [delay, count] : byDelay) std::printf("  %5d x %d\n", count, delay);
}

}  // namespace

int main(int argc, char** argv) {
    // Exit codes: 2 for wrong usage, 1 for any std::exception thrown while drawing or encoding.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.gif\n", argv[0]);
        return 2;
    }
    try {
        const Animation::Palette palette;
        Animation::GifEncoder encoder(argv[1], Animation::kWidth, Animation::kHeight, palette);
        // Premultiplied ARGB is the format Palette::Index reads.
        QImage picture(Animation::kWidth, Animation::kHeight, QImage::Format_ARGB32_Premultiplied);
        for (const Animation::Pose& pose : Animation::BuildTimeline()) {
            // The same image is reused, so each frame clears it before drawing.
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            Animation::DrawScene(painter, pose);
            // Ending the painter before indexing makes sure the frame is fully drawn.
            painter.end();
            encoder.Add(palette.Index(picture), Animation::kFrameStep);
        }
        encoder.Finish();
        PrintSummary(encoder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
