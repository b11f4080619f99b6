/*
 * Builds the one 256-entry GIF colour table and maps each drawn pixel onto it. The constructor
 * fills the table with blends of navy, pale blue and paper, then precomputes a 64 by 64 by 64
 * lookup of the nearest entry. Index lays each pixel over paper and looks it up in that table, or
 * gives kTransparent when the pixel's coverage is too low.
 */
#include "tools/animation/Palette.h"

#include <limits>

#include "tools/animation/Ink.h"

namespace mojitally::Animation {
namespace {

constexpr int kSteps = 20;
// Below this coverage a pixel shows the window's own paper instead of a blend with it.
constexpr int kOpaqueFrom = 100;

// The weights of a and b are given and c takes the rest; each channel is rounded to the nearest
// integer.
QRgb Blend(const QColor& a, const QColor& b, const QColor& c, double wa, double wb) {
    const double wc = 1 - wa - wb;
    auto channel = [&](int x, int y, int z) { return int(x * wa + y * wb + z * wc + 0.5); };
    return qRgb(channel(a.red(), b.red(), c.red()), channel(a.green(), b.green(), c.green()),
                channel(a.blue(), b.blue(), c.blue()));
}

// Squared difference per channel, with green weighted most and blue least.
int Distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

Palette::Palette() {
    int count = 0;
    for (int i = 0; i <= kSteps; ++i) {
        // Every grid pair with i + j at most 20 gives 231 entries. The half steps below bring the
        // count to 251, and the last loop fills entries 251 to 254 with pale blue at 1/8, 3/8, 5/8
        // and 7/8.
        for (int j = 0; i + j <= kSteps; ++j) {
            colours_[count++] = Blend(Ink::kNavy, Ink::kPaleBlue, Ink::kPaper, double(i) / kSteps,
                                      double(j) / kSteps);
        }
    }
    // Ink on paper is the commonest blend, so it gets finer steps; pale blue on paper fills the
    // table.
    for (int i = 0; i < kSteps; ++i) {
        colours_[count++] = Blend(Ink::kNavy, Ink::kPaleBlue, Ink::kPaper, (i + 0.5) / kSteps, 0);
    }
    for (int i = 0; count < kTransparent; ++i) {
        colours_[count++] = Blend(Ink::kNavy, Ink::kPaleBlue, Ink::kPaper, 0, (2 * i + 1) / 8.0);
    }
    // Entry 255 holds paper for the transparent index; the search below stops before it, so no
    // opaque pixel maps to it.
    colours_[kTransparent] = Ink::kPaper.rgb();

    nearest_.resize(64 * 64 * 64);
    for (int cell = 0; cell < 64 * 64 * 64; ++cell) {
        // The centre of each 4-wide bin per channel, with red taken from the top 6 bits of the
        // cell.
        const QRgb colour =
            qRgb((cell >> 12) * 4 + 2, ((cell >> 6) & 63) * 4 + 2, (cell & 63) * 4 + 2);
        int best = 0, bestDistance = std::numeric_limits<int>::max();
        for (int i = 0; i < kTransparent; ++i) {
            const int distance = Distance(colour, colours_[i]);
            if (distance < bestDistance) best = i, bestDistance = distance;
        }
        nearest_[cell] = std::uint8_t(best);
    }
}

std::vector<std::uint8_t> Palette::Index(const QImage& picture) const {
    const QRgb paper = Ink::kPaper.rgb();
    std::vector<std::uint8_t> indices;
    indices.reserve(size_t(picture.width()) * picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int alpha = qAlpha(row[x]);
            // Coverage below 100 out of 255 becomes transparent.
            if (alpha < kOpaqueFrom) {
                indices.push_back(kTransparent);
                continue;
            }
            auto over = [&](int premultiplied, int back) {
                // Paper fills whatever the premultiplied colour leaves: at alpha 128, a background
                // channel of 200 adds 200*127/255 = 99.
                return premultiplied + back * (255 - alpha) / 255;
            };
            const int r = over(qRed(row[x]), qRed(paper));
            const int g = over(qGreen(row[x]), qGreen(paper));
            const int b = over(qBlue(row[x]), qBlue(paper));
            // Dropping two bits per channel gives the same 6-bit cell index the constructor used.
            indices.push_back(nearest_[(r >> 2) << 12 | (g >> 2) << 6 | (b >> 2)]);
        }
    }
    return indices;
}

}  // namespace mojitally::Animation
