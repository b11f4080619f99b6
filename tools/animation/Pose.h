#pragma once

#include <QPointF>

#include <vector>

namespace mojitally::Animation {

// Everything that moves in the picture. The hips stay put on the floor; the rest turns about them.
struct Pose {
    double torsoLean = 0;  // degrees; negative bends forward towards the laptop
    double neckTilt = 0;   // degrees relative to the torso; positive looks up
    QPointF nearHand;      // wrist positions in picture pixels
    QPointF farHand;
    double nearPress = 0;  // degrees a hand dips at the wrist to strike a key
    double farPress = 0;
    double eyeOpen = 1;   // 1 open, 0 shut
    double ponytail = 0;  // swing in degrees, positive backwards
};

inline constexpr int kWidth = 700;
inline constexpr int kHeight = 469;
inline constexpr int kLoopLength = 6920;  // hundredths of a second
inline constexpr int kFrameStep = 4;      // hundredths of a second between drawn frames
inline constexpr QPointF kHip{470, 388};

// One pose per frame step over the whole loop: typing, then sitting up and leaning back to
// look upward for a while, then typing again.
std::vector<Pose> BuildTimeline();

}  // namespace mojitally::Animation
