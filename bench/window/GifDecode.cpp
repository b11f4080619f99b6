// Decoding every frame of a GIF once, whole, by Qt's GIF reader and by the window core's own
// decoder; prints the processor time of each, the median of several passes, and their ratio.
// Usage: gif_decode FILE [passes, default 5]
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include "gui/core/LzwGifDecoder.h"

using namespace mojitally;

namespace {

double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double MedianMilliseconds(int passes, const std::function<int()>& pass, int& frames) {
    std::vector<double> times;
    for (int i = 0; i < passes; ++i) {
        const double start = CpuMilliseconds();
        frames = pass();
        times.push_back(CpuMilliseconds() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Usage: gif_decode FILE [passes]\n");
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    const int passes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return 1;
    const QByteArray bytes = file.readAll();
    int qtFrames = 0, ownFrames = 0;
    const double qt = MedianMilliseconds(
        passes,
        [&] {
            QImageReader reader(name);
            QImage image;
            int count = 0;
            // As the program read them: the frame shown let go of, so that Qt composes in place.
            while (reader.read(&image)) {
                ++count;
                image = QImage();
            }
            return count;
        },
        qtFrames);
    const double own = MedianMilliseconds(
        passes,
        [&] {
            Gui::LzwGifDecoder decoder({bytes.constData(), size_t(bytes.size())});
            int count = 0;
            while (decoder.ReadNextFrame()) ++count;
            return count;
        },
        ownFrames);
    std::printf(
        "Decoding %d frames: Qt's GIF reader %.0f ms, the window core's %.0f ms (%d frames), "
        "%.2f x as fast\n",
        qtFrames, qt, own, ownFrames, qt / own);
    return qtFrames == ownFrames ? 0 : 1;
}
