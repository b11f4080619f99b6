#include "tools/animation/Pose.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace mojitally::Animation {
namespace {

constexpr Pose kTyping{-48, 26, {262, 406}, {228, 402}};
constexpr Pose kRest{-44, 20, {266, 400}, {232, 396}};
constexpr Pose kUpright{-3, 4, {408, 372}, {392, 368}};
constexpr Pose kLeanBack{15, 24, {586, 428}, {606, 424}};
constexpr Pose kLookUp{18, 36, {586, 428}, {606, 424}};
constexpr Pose kGazeAside{13, 30, {586, 428}, {606, 424}};

// The pose reached at `time` and whether the hands type until the next key.
struct Key {
    int time;
    Pose pose;
    bool typing;
};

const Key kKeys[] = {
    {0, kTyping, true},        {1980, kTyping, false},       {2060, kRest, false},
    {2200, kUpright, false},   {2700, kUpright, false},      {2810, kLeanBack, false},
    {3500, kLeanBack, false},  {3600, kLookUp, false},       {4280, kLookUp, false},
    {4360, kGazeAside, false}, {4820, kGazeAside, false},    {4990, kRest, false},
    {5050, kTyping, true},     {kLoopLength, kTyping, true},
};

// Start times of blinks; a blink lasts four frame steps.
constexpr int kBlinks[] = {260,  640,  1130, 1500, 1850, 2440, 3080,
                           3360, 4560, 5400, 5830, 6270, 6690};
constexpr double kBlinkShape[] = {0.45, 0, 0, 0.5};
// Content, the figure shuts its eyes for a while when looking furthest up.
constexpr int kEyesShutFrom = 3900, kEyesShutTo = 4180;

double Ease(double t) {
    return 0.5 - 0.5 * std::cos(M_PI * t);
}

QPointF Lerp(QPointF a, QPointF b, double t) {
    return a + (b - a) * t;
}

Pose Mix(const Pose& a, const Pose& b, double t) {
    Pose pose = a;
    pose.torsoLean = a.torsoLean + (b.torsoLean - a.torsoLean) * t;
    pose.neckTilt = a.neckTilt + (b.neckTilt - a.neckTilt) * t;
    // Hands that travel far are lifted on the way rather than dragged across the body.
    const double lift = 24 * std::sin(M_PI * t);
    auto travel = [&](QPointF from, QPointF to) {
        QPointF point = Lerp(from, to, t);
        if (std::hypot(to.x() - from.x(), to.y() - from.y()) > 60) point.ry() -= lift;
        return point;
    };
    pose.nearHand = travel(a.nearHand, b.nearHand);
    pose.farHand = travel(a.farHand, b.farHand);
    return pose;
}

double Noise(int a, int b) {
    unsigned x = unsigned(a) * 73856093u ^ unsigned(b) * 19349663u;
    x ^= x >> 13;
    x *= 1274126177u;
    x ^= x >> 16;
    return (x % 1000) / 1000.0;
}

// Keys are struck in bursts with short pauses: the fingers strike at the frame rate while the
// hands move along the keyboard only now and then.
void AddTyping(Pose& pose, int step) {
    // Now and then the head settles a little differently.
    pose.neckTilt += std::round(4 * (Noise(step / 60, 7) - 0.5));
    const int beat = step / 12;
    if (Noise(step / 40, 99) < 0.2) return;
    auto strike = [&](QPointF& hand, double& press, int which) {
        press = Noise(step, which) < 0.45 ? 14 : 0;
        hand += QPointF(std::round(24 * (Noise(beat, which + 2) - 0.5)),
                        std::round(-3 * Noise(beat, which + 4)));
    };
    strike(pose.nearHand, pose.nearPress, 0);
    strike(pose.farHand, pose.farPress, 1);
}

double EyeOpenAt(int time) {
    if (time >= kEyesShutFrom && time < kEyesShutTo) return 0;
    for (int start : kBlinks) {
        const int index = (time - start) / kFrameStep;
        if (time >= start && index < int(std::size(kBlinkShape))) return kBlinkShape[index];
    }
    return 1;
}

Pose PoseAt(int time) {
    const Key* next = std::upper_bound(std::begin(kKeys), std::end(kKeys), time,
                                       [](int t, const Key& key) { return t < key.time; });
    const Key& from = *(next - 1);
    // Large movements are drawn on twos, as a hand-drawn animation would be.
    const int bodyTime = from.typing ? time : time - time % (2 * kFrameStep);
    const double t = Ease(double(bodyTime - from.time) / (next->time - from.time));
    Pose pose = Mix(from.pose, next->pose, std::max(0.0, t));
    if (from.typing) AddTyping(pose, time / kFrameStep);
    pose.eyeOpen = EyeOpenAt(time);
    return pose;
}

// The ponytail trails the head like a damped pendulum and comes to rest exactly, so that
// still poses give identical frames.
void SwingPonytail(std::vector<Pose>& poses) {
    double angle = 0, speed = 0, previousHead = 0, previousTurn = 0, shown = 0;
    for (size_t i = 0; i < poses.size(); ++i) {
        const double head = poses[i].torsoLean + poses[i].neckTilt;
        const double turn = i == 0 ? 0 : head - previousHead;
        speed += -0.06 * angle - 0.12 * speed - 0.9 * (turn - previousTurn);
        angle += speed;
        if (std::abs(angle) < 0.4 && std::abs(speed) < 0.1) angle = speed = 0;
        if (i % 2 == 0) shown = std::round(angle * 2) / 2;
        poses[i].ponytail = shown;
        previousHead = head;
        previousTurn = turn;
    }
}

}  // namespace

std::vector<Pose> BuildTimeline() {
    std::vector<Pose> poses;
    for (int time = 0; time < kLoopLength; time += kFrameStep) poses.push_back(PoseAt(time));
    SwingPonytail(poses);
    return poses;
}

}  // namespace mojitally::Animation
