// Writes the program's icon in every size it ships in: one PNG per size and a Windows .ico
// holding all of them.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Edges in pixels of the 256-pixel picture; right and bottom are exclusive so that every
// smaller size scales the same description.
struct Box {
    double left, top, right, bottom;
};

constexpr Box kLargeShape{28, 25, 193, 193};
constexpr Box kNotch{131, 131, 193, 193};
constexpr Box kSmallSquare{142, 142, 229, 229};
constexpr std::array kSizes{16, 24, 32, 48, 64, 128, 256};
constexpr QRgb kNavy = 0x182040;

double OverlapArea(const Box& a, const Box& b) {
    const double width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const double height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// Each pixel's alpha is the share of it the shapes cover, so small sizes get soft edges and
// the 256-pixel picture stays crisp.
QImage DrawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    const double scale = 256.0 / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Box pixel{x * scale, y * scale, (x + 1) * scale, (y + 1) * scale};
            const double covered = OverlapArea(pixel, kLargeShape) - OverlapArea(pixel, kNotch) +
                                   OverlapArea(pixel, kSmallSquare);
            const int alpha = std::clamp(int(std::lround(255 * covered / (scale * scale))), 0, 255);
            image.setPixel(x, y, (QRgb(alpha) << 24) | kNavy);
        }
    }
    return image;
}

void PutLittleEndian(std::vector<char>& out, unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

// An .ico is a directory of images; each entry here holds a whole PNG file, which every
// Windows since Vista reads.
std::vector<char> BuildIco(const std::vector<QByteArray>& pngs) {
    std::vector<char> out;
    PutLittleEndian(out, 0, 2);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, unsigned(pngs.size()), 2);
    unsigned offset = unsigned(6 + 16 * pngs.size());
    for (size_t i = 0; i < pngs.size(); ++i) {
        const unsigned side = kSizes[i] == 256 ? 0 : unsigned(kSizes[i]);
        PutLittleEndian(out, side, 1);
        PutLittleEndian(out, side, 1);
        PutLittleEndian(out, 0, 2);  // no palette, reserved byte
        PutLittleEndian(out, 1, 2);  // colour planes
        PutLittleEndian(out, 32, 2);
        PutLittleEndian(out, unsigned(pngs[i].size()), 4);
        PutLittleEndian(out, offset, 4);
        offset += unsigned(pngs[i].size());
    }
    for (const QByteArray& png : pngs) out.insert(out.end(), png.begin(), png.end());
    return out;
}

bool WriteFile(const QString& path, const char* data, qint64 size) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data, size) == size;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder + "/icons");
    std::vector<QByteArray> pngs;
    for (int size : kSizes) {
        const QString path = folder + QString("/icons/mojitally-%1.png").arg(size);
        if (!DrawIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return 1;
        pngs.push_back(file.readAll());
    }
    const std::vector<char> ico = BuildIco(pngs);
    if (!WriteFile(folder + "/mojitally.ico", ico.data(), qint64(ico.size()))) {
        std::fprintf(stderr, "cannot write the .ico\n");
        return 1;
    }
    return 0;
}
