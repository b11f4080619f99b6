/*
 * Checks that ChangedRect finds exactly the block painted in a distinct colour on an otherwise
 * uniform 40x30 frame, and that it gives the whole new frame when the old one is null or of
 * another size.
 */
#include "platform/gui/FrameChange.h"

#include <gtest/gtest.h>

namespace {

// Every pixel has one opaque colour, so any pixel painted another colour is a change.
QImage Frame(QSize size = {40, 30}) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(0xFFB5BDC1);
    return image;
}

TEST(FrameChange, FindsTheSmallestChangedRectangle) {
    struct Row {
        const char* name;
        QRect painted;
        QRect expected;
    };
    for (const Row& row : {
             // A null QRect has top 0 and bottom -1, so the painting loops never run and the
             // frames are identical; the expected result is then a null rectangle too.
             Row{"nothing", QRect(), QRect()},
             Row{"one pixel", QRect(5, 7, 1, 1), QRect(5, 7, 1, 1)},
             Row{"first row", QRect(0, 0, 40, 1), QRect(0, 0, 40, 1)},
             Row{"last column", QRect(39, 3, 1, 27), QRect(39, 3, 1, 27)},
             Row{"block", QRect(10, 12, 8, 6), QRect(10, 12, 8, 6)},
         }) {
        SCOPED_TRACE(row.name);
        QImage next = Frame();
        for (int y = row.painted.top(); y <= row.painted.bottom(); ++y) {
            for (int x = row.painted.left(); x <= row.painted.right(); ++x) {
                next.setPixel(x, y, 0xFF182040);
            }
        }
        // The old frame is a fresh uniform one, so only the painted pixels can differ.
        EXPECT_EQ(Platform::ChangedRect(Frame(), next), row.expected);
    }
}

TEST(FrameChange, WholeFrameWithoutAComparablePredecessor) {
    EXPECT_EQ(Platform::ChangedRect(QImage(), Frame()), QRect(0, 0, 40, 30));
    // A 20x30 predecessor cannot be compared pixel by pixel with a 40x30 frame, so the whole 40x30
    // frame counts as changed.
    EXPECT_EQ(Platform::ChangedRect(Frame({20, 30}), Frame()), QRect(0, 0, 40, 30));
}

}  // namespace
