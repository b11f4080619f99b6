/*
 * Finds the smallest rectangle holding every pixel that differs between two equally sized 32-bit
 * frames.
 */
#include "platform/gui/FrameChange.h"

#include <cstring>

namespace Platform {
namespace {

bool RowsEqual(const QImage& a, const QImage& b, int y) {
    return std::memcmp(a.constScanLine(y), b.constScanLine(y), a.bytesPerLine()) == 0;
}

}  // namespace

// Rows are compared whole first, which is quick; columns only within the changed rows.
QRect ChangedRect(const QImage& previous, const QImage& next) {
    // Rows are read as 32-bit words, so any other depth gets the whole frame.
    if (previous.isNull() || previous.size() != next.size() || previous.format() != next.format() ||
        next.depth() != 32) {
        return next.rect();
    }
    int top = 0;
    int bottom = next.height() - 1;
    while (top <= bottom && RowsEqual(previous, next, top)) ++top;
    if (top > bottom) return {};
    while (RowsEqual(previous, next, bottom)) --bottom;
    int left = next.width();
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const auto* a = reinterpret_cast<const quint32*>(previous.constScanLine(y));
        const auto* b = reinterpret_cast<const quint32*>(next.constScanLine(y));
        // Each loop searches only beyond the bounds found so far; differences at x 3 and 7 give
        // left 3 and right 7.
        for (int x = 0; x < left; ++x) {
            if (a[x] != b[x]) left = x;
        }
        for (int x = next.width() - 1; x > right; --x) {
            if (a[x] != b[x]) right = x;
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace Platform
